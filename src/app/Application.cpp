#include "app/Application.h"

#include "app/Options.h"
#include "engine/core/Input.h"
#include "engine/core/Scenes.h"
#include "framework/scenes/SceneLoader.h"
#include "framework/startup/GameMgr.h"
#include "host/DesktopHost.h"

namespace app {

using engine::World;

Application::Application(const engine::WorldOptions& options)
    : Application(DataFolder(options.dataFolder), options) {}

Application::Application(DataFolder dataFolder, const engine::WorldOptions& options)
    : m_DataFolder(std::move(dataFolder)), m_World(WithDataFolder(options)) {
    Game::HostPlugin::Attach(std::make_unique<host::DesktopHost>());
    // A world that failed as it began, on a file that the system refuses the game, starts nothing.
    if (World::Failure()) {
        return;
    }
    engine::Scenes::Load(std::string(Game::SceneLoader::GetSceneName(Game::SceneType::Enter)));
    // One frame lets the scene in and the next starts it, so that the first picture is the title.
    m_World.RunFrame(0);
    m_World.RunFrame(0);
}

engine::WorldOptions Application::WithDataFolder(engine::WorldOptions options) const {
    options.dataFolder = m_DataFolder.Path();
    options.heldDataFolder = m_DataFolder.Folder();
    const Settings given = options.settings;
    options.settings.merge(m_DataFolder.ReadSettings());
    for (const auto& [key, value] : options.settings) {
        try {
            CheckSetting(key, value);
        } catch (const std::invalid_argument& error) {
            // A setting from the file is mended there, so the player is told which file.
            if (given.contains(key)) {
                throw;
            }
            throw std::invalid_argument(
                fmt::format("{}: {}", m_DataFolder.SettingsFile().string(), error.what()));
        }
    }
    return options;
}

void Application::RunFrame(double realSeconds) {
    if (m_Minimised) {
        m_World.Sleep(realSeconds);
    } else {
        m_World.RunFrame(realSeconds);
    }
}

void Application::SetMinimised(bool minimised) {
    if (std::exchange(m_Minimised, minimised) == minimised) {
        return;
    }
    if (minimised) {
        engine::Input::CancelTouches();
        m_WasPaused = World::IsAppPaused();
    }
    World::SetAppPaused(minimised || m_WasPaused);
}

std::optional<std::string> Application::Quit() {
    m_World.Quit();
    return Game::GameMgr::ProgressLostAtQuit();
}

} // namespace app
