// The two pages around a game: the instructions, which start it, and the pause page, which resumes, restarts or
// leaves it.
#pragma once

#include "engine/core/Ref.h"
#include "minigames/framework/MiniGameBaseLayer.h"

namespace engine {
class Scene;
}

class MiniGameReminder : public MiniGameBaseLayer {
public:
    /// The instructions of the game `globle_GameId`.
    [[nodiscard]] static engine::Scene* scene(int id);
    [[nodiscard]] static MiniGameReminder* create();
    bool init() override;
    void initReminderLayer();

    /// The start button: the game comes half a second later.
    void closeReminder(engine::Object* sender);
    void closeScene();

    [[nodiscard]] int gameId() const { return gameId_; }

private:
    engine::Size design_;
    engine::Ref<engine::Layer> topLayer_;
    int gameId_ = 0;
};

class MiniGamePause : public MiniGameBaseLayer {
public:
    [[nodiscard]] static engine::Scene* scene();
    [[nodiscard]] static MiniGamePause* create();
    bool init() override;

    /// Resume: the page leaves half a second later.
    void closePause(engine::Object* sender);
    void closePage();
    /// A fresh scene of the same game.
    void Restart(engine::Object* sender);
    /// Back to the main page.
    void Quit(engine::Object* sender);

private:
    engine::Size design_;
    engine::Ref<engine::Layer> topLayer_;
    int gameId_ = 0;
    bool leaving_ = false;
};
