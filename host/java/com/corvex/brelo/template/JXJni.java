package com.corvex.brelo.template;

import com.corvex.brelo.host.Desktop;
import java.io.File;
import java.io.IOException;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * What the game asks of the desktop: the exit question, the busy cursor, the album and the mail. Analytics,
 * advertising and promotion go to the local log only; the player opens no connection. Called on the game's thread.
 */
public final class JXJni {
    private static final String ALBUM = "Brelo's Pizza Day";

    private JXJni() {}

    private static void log(String line) {
        System.err.println("play: " + line);
    }

    // The exit question, one at a time; the game keeps running behind it.
    public static void showExitConfirmDlg() {
        Desktop.askToLeave();
    }

    public static void showLoadingIndicator() {
        Desktop.setBusy(true);
    }

    public static void hideLoadingIndicator() {
        Desktop.setBusy(false);
    }

    // The album: a copy in a folder of the user's pictures, never over a picture already there.
    public static void saveToAlbumWithFile(String path) {
        Thread copy = new Thread(() -> {
            int result = 0;
            try {
                log("saved " + saveCopy(path));
                result = 1;
            } catch (IOException | RuntimeException failure) {
                log("could not save the picture: " + failure.getMessage());
            }
            PubShareService.instance().pictureDidSave(result);
        }, "album");
        copy.setDaemon(true);
        copy.start();
    }

    /** Copies the picture into the album folder under a name not yet taken there; returns where it went. */
    static String saveCopy(String path) throws IOException {
        Path picture = Paths.get(path);
        Path album = picturesFolder().resolve(ALBUM);
        Files.createDirectories(album);
        String name = picture.getFileName().toString();
        int dot = name.lastIndexOf('.');
        String stem = dot > 0 ? name.substring(0, dot) : name;
        String extension = dot > 0 ? name.substring(dot) : "";
        for (int number = 1; ; ++number) {
            Path target = album.resolve(number == 1 ? name : stem + " (" + number + ")" + extension);
            try {
                return Files.copy(picture, target).toString();
            } catch (FileAlreadyExistsException taken) {
                if (number >= 10000) throw taken;
            }
        }
    }

    /** XDG_PICTURES_DIR of the user's folders, else ~/Pictures. */
    static Path picturesFolder() {
        String home = System.getProperty("user.home");
        String config = System.getenv("XDG_CONFIG_HOME");
        Path dirs = Paths.get(config != null && !config.isEmpty() ? config : home + "/.config", "user-dirs.dirs");
        try {
            Pattern entry = Pattern.compile("^\\s*XDG_PICTURES_DIR\\s*=\\s*\"(.*)\"\\s*$");
            for (String line : Files.readAllLines(dirs)) {
                Matcher match = entry.matcher(line);
                if (match.matches()) {
                    String folder = match.group(1).replace("$HOME", home);
                    if (folder.startsWith("/")) return Paths.get(folder);
                }
            }
        } catch (IOException | RuntimeException unreadable) {
            // No such file: the usual folder.
        }
        return Paths.get(home, "Pictures");
    }

    // Mail through the desktop's own mail program, the picture attached; the file goes as one argument.
    public static void shareByEmailWithFile(String path) {
        try {
            startMail(path);
        } catch (IOException failure) {
            log("could not start the mail program: " + failure.getMessage());
        }
    }

    static Process startMail(String path) throws IOException {
        return new ProcessBuilder("xdg-email", "--attach", new File(path).getAbsolutePath())
                .redirectOutput(ProcessBuilder.Redirect.DISCARD)
                .redirectError(ProcessBuilder.Redirect.INHERIT)
                .start();
    }

    public static boolean canShare() {
        return true;
    }

    public static void showPickPhotoWindow() {
        log("no photo picker on the desktop");
    }

    public static void logFlurryEvent(String name) {
        log("event " + name);
    }

    public static void logFlurryTimedEvent(String name) {
        log("timed event begins " + name);
    }

    public static void endFlurryTimedEvent(String name) {
        log("timed event ends " + name);
    }

    public static void open3904kUrl() {
        log("promotion link");
    }

    public static void loadChartBoost() {
        log("partner load");
    }

    public static void showAD(boolean show) {
        log("advert " + (show ? "shown" : "hidden"));
    }

    public static void loadAD() {
        log("advert load");
    }

    public static void removeAD() {
        log("advert removed");
    }

    public static void showADInterstritial() {
        log("interstitial advert");
    }

    public static void moveAdDown() {
        log("advert to the bottom");
    }

    public static void moveAdTop() {
        log("advert to the top");
    }

    public static void showMoreApp() {
        log("more games");
    }

    public static void showTJ() {
        log("offer wall");
    }

    public static void addToScreen() {
        log("shortcut on the home screen");
    }
}
