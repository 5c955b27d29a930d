// Saving a picture to the album and mailing it, through the host, and the host's answer after a save.
#pragma once

class JXSharers {
public:
    /// `path` is a picture file in the writable folder.
    static void saveToAlbumWithFile(const char* path);
    static void shareByEmailWithFile(const char* path);
    static void showPickPhotoWindow();
    [[nodiscard]] static bool canShare();

    static void shareToTwitterWithFile(const char* path);
    static void shareToFaceBookWithFile(const char* path);
    static void photoIsPickedWithPath(const char* path);
    static void photoIsPickedWithData(const void* data, unsigned length);

    /// The host's answer to a save: a nonzero `result` counts one more saved picture in "CAKE_PICTURE", which
    /// names the next picture file. Main thread only; the host's callback hops here from wherever it runs.
    static void pictureDidSave(int result);
};
