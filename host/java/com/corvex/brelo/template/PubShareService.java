package com.corvex.brelo.template;

/** What the host tells the game about sharing: a picture was saved to the album, or not. */
public final class PubShareService {
    private static final PubShareService INSTANCE = new PubShareService();

    private PubShareService() {}

    public static PubShareService instance() {
        return INSTANCE;
    }

    /** The coin balance of the shop, which this game does not keep. */
    public native void changeTotalMoney();

    /** 1 when the picture reached the album, 0 when it did not. Any thread. */
    public native void pictureDidSave(int result);
}
