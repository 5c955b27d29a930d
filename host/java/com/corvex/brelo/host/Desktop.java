package com.corvex.brelo.host;

/** The player's window, reached through the natives of the program that started this VM. */
public final class Desktop {
    // Events, with their fields in the array handed to nextEvent.
    static final int NONE = 0;
    /** A finger (the mouse is finger 0): id, x, y in surface pixels from the top left. */
    static final int DOWN = 1;
    static final int MOVE = 2;
    static final int UP = 3;
    static final int CANCEL = 4;
    static final int BACK = 5;
    static final int MENU = 6;
    /** The arrow keys held now: x, y from -1 to 1. */
    static final int TILT = 7;
    static final int SHAKE = 8;
    static final int HIDDEN = 9;
    static final int SHOWN = 10;
    static final int QUIT = 11;

    private Desktop() {}

    /** The next event, or NONE; with `wait`, sleeps until one comes. */
    static native int nextEvent(float[] fields, boolean wait);

    /** Shows the frame drawn and sleeps until the next one is due, at 60 a second. */
    static native void present();

    /** Seconds since the player started. */
    static native double clock();

    /** Opens the exit question, a yes/no box over the game, unless it is open; a yes ends the game. */
    public static native void askToLeave();

    /** The busy cursor over the window. */
    public static native void setBusy(boolean busy);
}
