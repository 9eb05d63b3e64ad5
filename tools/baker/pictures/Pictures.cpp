/*
 * Plans the jobs for pictures: one PNG for each drawing under "Textures", and one sheet with its
 * index for each folder under "UI". Sources are read here, while jobs are being added, because the
 * drawings inside them decide the names of the outputs; painting waits until the job runs. Jobs
 * therefore hold copies of what they need.
 */
#include "baker/pictures/Pictures.h"

#include "baker/pictures/Atlas.h"
#include "baker/pictures/Rasterizer.h"

#include <map>

#include <fmt/format.h>

namespace baker {
namespace {

std::vector<Path> Joined(std::vector<Path> first, const std::vector<Path>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

void AddTextures(Bakery& bakery, const std::vector<Path>& shared) {
    for (const Path& source : bakery.Find("Textures", ".svg")) {
        for (const Drawing& drawing : ReadDrawings(source, shared)) {
            // Named after the drawing, not the file: variant "Red" of "Textures/Ball.svg" becomes
            // "Textures/Red.png".
            const Path output = bakery.OutputFor(source, ".png").replace_filename(drawing.name + ".png");
            const auto bake = [drawing, output] { WriteFile(output, Rasterize(drawing, 1).ToPng()); };
            // The shared files are inputs too, so a change in one of them bakes every picture
            // again.
            bakery.Add({Joined({source}, shared), {output}, bake});
        }
    }
}

void AddAtlases(Bakery& bakery, const std::vector<Path>& shared) {
    struct Folder {
        std::vector<Path> sources;
        std::vector<Drawing> drawings;
    };
    std::map<Path, Folder> folders;
    std::map<Path, Path> sourceOfSprite;
    for (const Path& source : bakery.Find("UI", ".svg")) {
        Folder& folder = folders[source.parent_path()];
        folder.sources.push_back(source);
        for (Drawing& drawing : ReadDrawings(source, shared)) {
            // Atlases that lie side by side are searched together.
            const Path sprite = source.parent_path().parent_path() / drawing.name;
            // `emplace` keeps the existing entry, so the message can name the earlier source.
            if (const auto [earlier, isNew] = sourceOfSprite.emplace(sprite, source); !isNew) {
                throw std::runtime_error(fmt::format("{}: the sprite \"{}\" is also in {}", source.string(),
                                                     drawing.name, earlier->second.string()));
            }
            folder.drawings.push_back(std::move(drawing));
        }
    }

    for (const auto& [path, folder] : folders) {
        // The outputs lie beside the folder's place, not in it: "UI/Menu" gives "UI/Menu.png" and
        // "UI/Menu.atlas".
        const Path picture = bakery.OutputFor(path, ".png");
        const Path index = bakery.OutputFor(path, ".atlas");
        // Copies all it uses, since `folders` is gone by the time the job runs.
        const auto bake = [path = path, drawings = folder.drawings, picture, index] {
            const Atlas atlas = MakeAtlas(path, drawings);
            WriteFile(picture, atlas.image.ToPng());
            WriteFile(index, atlas.index);
        };
        bakery.Add({Joined(folder.sources, shared), {picture, index}, bake});
    }
}

} // namespace

void AddPictures(Bakery& bakery) {
    const std::vector<Path> shared = bakery.Find("Art", ".svg");
    AddTextures(bakery, shared);
    AddAtlases(bakery, shared);
}

} // namespace baker
