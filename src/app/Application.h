#pragma once

#include "app/DataFolder.h"
#include "engine/core/World.h"

namespace app {

/// The game put together and started, as both the window and the driver run it. Destroying it quits.
class Application {
public:
    /// Throws, with a message for the player, if the data folder or the settings are unusable.
    explicit Application(const engine::WorldOptions& options);
    Application(DataFolder dataFolder, const engine::WorldOptions& options);

    /// While the application is minimised the time passes without a frame.
    void RunFrame(double realSeconds);

    void SetMinimised(bool minimised);
    bool IsMinimised() const { return m_Minimised; }

    /// Quits the game and waits for its last files. Gives what the player must still be told, in their
    /// language: that the save at quit failed. No frame runs after it.
    std::optional<std::string> Quit();

private:
    engine::WorldOptions WithDataFolder(engine::WorldOptions options) const;

    DataFolder m_DataFolder;
    engine::World m_World;
    bool m_Minimised = false;
    bool m_WasPaused = false; ///< By an advert, before it was minimised.
};

} // namespace app
