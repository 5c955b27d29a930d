package com.corvex.brelo.probe;

import com.corvex.brelo.template.PubShareService;

/** What the tests need of the Java side beyond the host's classes. */
public final class Probe {
    private Probe() {}

    /** Runs the test's native `times` times in one native frame of its own. */
    public static native void callBridge(int times);

    /** The host's answer to an album save, from a thread of its own, as the player sends it. */
    public static void answerFromAnotherThread(int result) throws InterruptedException {
        Thread answer = new Thread(() -> PubShareService.instance().pictureDidSave(result));
        answer.start();
        answer.join();
    }
}
