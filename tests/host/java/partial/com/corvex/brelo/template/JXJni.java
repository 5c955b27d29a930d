package com.corvex.brelo.template;

import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;

/** A bridge without two methods, and with two that fail, each writing its call down first. */
public final class JXJni {
    private static final List<String> calls = new ArrayList<>();

    private JXJni() {}

    /** The calls so far, one a line in UTF-8, and forgets them. */
    public static synchronized byte[] takeCalls() {
        String all = String.join("\n", calls);
        calls.clear();
        return all.getBytes(StandardCharsets.UTF_8);
    }

    private static synchronized void record(String call) {
        calls.add(call);
    }

    public static void showExitConfirmDlg() {
        record("showExitConfirmDlg");
    }

    public static void showLoadingIndicator() {
        record("showLoadingIndicator");
    }

    public static void hideLoadingIndicator() {
        record("hideLoadingIndicator");
    }

    public static void open3904kUrl() {
        record("open3904kUrl");
        throw new IllegalStateException("the host fails in open3904kUrl");
    }

    public static void loadAD() {
        record("loadAD");
    }

    public static void removeAD() {
        record("removeAD");
    }

    public static void showADInterstritial() {
        record("showADInterstritial");
    }

    public static void moveAdDown() {
        record("moveAdDown");
    }

    public static void moveAdTop() {
        record("moveAdTop");
    }

    public static void showMoreApp() {
        record("showMoreApp");
    }

    public static void showTJ() {
        record("showTJ");
    }

    public static void showPickPhotoWindow() {
        record("showPickPhotoWindow");
    }

    public static void addToScreen() {
        record("addToScreen");
    }

    public static void logFlurryEvent(String text) {
        record("logFlurryEvent " + text);
    }

    public static void logFlurryTimedEvent(String text) {
        record("logFlurryTimedEvent " + text);
        throw new IllegalStateException("the host fails in logFlurryTimedEvent");
    }

    public static void endFlurryTimedEvent(String text) {
        record("endFlurryTimedEvent " + text);
    }

    public static void shareByEmailWithFile(String text) {
        record("shareByEmailWithFile " + text);
    }

    public static void saveToAlbumWithFile(String text) {
        record("saveToAlbumWithFile " + text);
    }

    public static void showAD(boolean show) {
        record("showAD " + show);
    }
}
