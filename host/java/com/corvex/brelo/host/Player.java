package com.corvex.brelo.host;

import com.corvex.brelo.engine.EngineView;
import java.util.Locale;

/**
 * The desktop in the part of the phone: loads the game's library and drives it through its entries, one frame
 * at a time on the thread that owns the window's GL context.
 */
public final class Player {
    private static volatile boolean running = true;

    // The accelerometer at rest: the phone upright, gravity down its length.
    private static final float TILT_G = 0.6f;
    private static final int SHAKE_FRAMES = 8;
    private static final float SHAKE_G = 2.0f;

    private Player() {}

    /** Ends the loop after the frame in progress. Any thread. */
    public static void quit() {
        running = false;
    }

    /** Called by the player program on its main thread, with the surface's size in pixels. */
    public static void run(String resources, String writable, int width, int height) {
        EngineView.load();
        EngineView.nativeSetPaths(resources, writable);
        EngineView.nativeSetLanguage(Locale.getDefault().getLanguage());
        EngineView.nativeInit(width, height);

        float[] fields = new float[3];
        float tiltX = 0;
        float tiltY = 0;
        int shaking = 0;
        boolean hidden = false;
        while (running) {
            for (int event = Desktop.nextEvent(fields, hidden); event != Desktop.NONE && running;
                    event = Desktop.nextEvent(fields, hidden)) {
                int id = (int) fields[0];
                switch (event) {
                    case Desktop.DOWN -> EngineView.nativeTouchBegan(id, fields[1], fields[2]);
                    case Desktop.MOVE -> EngineView.nativeTouchMoved(id, fields[1], fields[2]);
                    case Desktop.UP -> EngineView.nativeTouchEnded(id, fields[1], fields[2]);
                    case Desktop.CANCEL -> EngineView.nativeTouchCancelled(id, fields[1], fields[2]);
                    case Desktop.BACK -> EngineView.nativeKeyBack();
                    case Desktop.MENU -> EngineView.nativeKeyMenu();
                    case Desktop.TILT -> {
                        tiltX = fields[0] * TILT_G;
                        tiltY = fields[1] * TILT_G;
                    }
                    case Desktop.SHAKE -> shaking = SHAKE_FRAMES;
                    case Desktop.HIDDEN -> {
                        if (!hidden) EngineView.nativePause();
                        hidden = true;
                    }
                    case Desktop.SHOWN -> {
                        if (hidden) EngineView.nativeResume();
                        hidden = false;
                    }
                    case Desktop.QUIT -> quit();
                    default -> {}
                }
                if (hidden) break;
            }
            if (!running || hidden) continue;
            // A shake swings the phone hard from side to side, a few frames long.
            float shake = shaking > 0 ? (shaking-- % 2 == 0 ? SHAKE_G : -SHAKE_G) : 0;
            float y = -1 + tiltY;
            EngineView.nativeAccelerated(tiltX + shake, y, -(float) Math.sqrt(Math.max(0, 1 - y * y)),
                    Desktop.clock());
            EngineView.nativeRender();
            Desktop.present();
        }
    }
}
