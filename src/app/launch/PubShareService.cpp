/*
 * Moves the host's answer about a saved picture to the main thread.
 */
#include "app/launch/PubShareService.h"

#include "app/services/JXSharers.h"
#include "engine/core/MainQueue.h"

void PubShareService::pictureDidSave(int result) {
    // Captured by value, as the task may outlive this call.
    engine::runOnMainThread([result] { JXSharers::pictureDidSave(result); });
}
