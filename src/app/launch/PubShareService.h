// The library's side of the host's service class: what its two native methods do.
#pragma once

class PubShareService {
public:
    /// The host's coin count changed; the game keeps no coins of the host's, so nothing follows.
    static void changeTotalMoney() {}
    /// The host's answer to a save, nonzero when the picture reached the album. Any thread: the answer is passed to
    /// `JXSharers::pictureDidSave` on the main thread.
    static void pictureDidSave(int result);
};
