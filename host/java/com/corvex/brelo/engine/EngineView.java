package com.corvex.brelo.engine;

/**
 * The engine's side of the surface that shows the game: the host hands it the surface, its frames, the fingers,
 * the keys and the accelerometer, and its trips to the background. Every method must be called on the thread that
 * owns the GL context.
 */
public final class EngineView {
    private EngineView() {}

    /** Loads the game's library; call once before anything else. */
    public static void load() {
        System.loadLibrary("game");
    }

    /** The folder of the packaged files, and the folder the game may write to. */
    public static native void nativeSetPaths(String resources, String writable);

    /** The device's language as an ISO 639-1 code such as "ja"; empty leaves it to the environment. */
    public static native void nativeSetLanguage(String code);

    /** On every creation of the GL context: the first launches the game, later ones restore what it drew. */
    public static native void nativeInit(int width, int height);

    /** One frame, drawn into the current surface. */
    public static native void nativeRender();

    // Fingers in surface pixels from the top left.
    public static native void nativeTouchBegan(int id, float x, float y);

    public static native void nativeTouchMoved(int id, float x, float y);

    public static native void nativeTouchEnded(int id, float x, float y);

    public static native void nativeTouchCancelled(int id, float x, float y);

    public static native void nativeKeyBack();

    public static native void nativeKeyMenu();

    /** A reading in g along the device's axes; the time in seconds. */
    public static native void nativeAccelerated(float x, float y, float z, double timestamp);

    public static native void nativePause();

    public static native void nativeResume();
}
