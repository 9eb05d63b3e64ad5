#include "engine/core/Preferences.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/PerRun.h"
#include "engine/core/World.h"

namespace engine::Preferences {
namespace {

struct Store {
    Store() {
        if (World::Options().dataFolder.empty()) {
            return;
        }
        file = World::Options().dataFolder / "preferences.json";
        const Files::Reading read = Files::ReadPlain(file);
        // What the file holds is then unknown, not damaged: it is neither set aside nor written over.
        if (read.isRefused) {
            World::Fail(fmt::format("{}: {}", file.string(), read.problem));
            file.clear();
            return;
        }
        if (!read.bytes && read.problem.empty()) {
            return;
        }
        // Anything but a plain file of a sane size is as good as damaged.
        values = read.bytes ? Json::TryParse(*read.bytes).value_or(nullptr) : nullptr;
        if (!values.IsObject()) {
            Files::SetAside(file, read.bytes ? "not a JSON object" : read.problem);
        }
    }

    void Set(std::string_view key, Json value) {
        if (values[key] != value) {
            values.Set(key, std::move(value));
            changed = true;
        }
    }

    std::filesystem::path file; ///< Empty in a world without a data folder, or one whose file is refused.
    Json values;
    bool changed = false;
};

} // namespace

void Load() {
    PerRun<Store>();
}

int GetInt(std::string_view key, int fallback) {
    return PerRun<Store>().values[key].Get<int>().value_or(fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return PerRun<Store>().values[key].Get<float>().value_or(fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return PerRun<Store>().values[key].Get<std::string>().value_or(std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    PerRun<Store>().Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    PerRun<Store>().Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    PerRun<Store>().Set(key, value);
}

bool HasKey(std::string_view key) {
    return PerRun<Store>().values.Has(key);
}

void DeleteKey(std::string_view key) {
    Store& store = PerRun<Store>();
    store.changed = store.changed || store.values.Has(key);
    store.values.Erase(key);
}

void Save() {
    Store& store = PerRun<Store>();
    // A write that failed, on a full disk say, gets another try at quit. A run that failed writes no more, as
    // it saves no more: the backups stay with the save they were made from.
    const bool lastChance = World::IsQuitting() && store.values.IsObject();
    if ((std::exchange(store.changed, false) || lastChance) && !store.file.empty() && !World::Failure()) {
        Files::ReplaceInBackground(store.file, store.values.Dump(1) + '\n');
    }
}

} // namespace engine::Preferences
