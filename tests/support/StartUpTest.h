#pragma once

#include "data/DataMgr.h"
#include "services/bridge/HostPlugin.h"
#include "support/WorldTest.h"

/// A test of the application object with its record, tables and services, but without any scene. Its host
/// only takes notes.
class StartUpTest : public WorldTest {
protected:
    /// Quits, and starts again `secondsAway` later, up to where the record is ready.
    void Start(double secondsAway = 0);
    /// The same, but stops before the first frame, while the save is still being read.
    void Launch(double secondsAway = 0);
    void Quit();

    /// The save file's text; between runs only.
    std::string ReadSave() const;
    void WriteSave(const std::string& text) const;
    void EditSave(std::string_view member, engine::Json value) const;

    /// Ends an arcade level as the table would.
    static void FinishLevel(int levelId, bool isWin, int score);

    std::string version = "1.0";
    bool advertsAreLoaded = true;

    /// "Method" or "Method(argument)", for each call of the host that has no result.
    std::vector<std::string> hostCalls;

private:
    class Host;
};
