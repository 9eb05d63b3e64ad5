#include "baker/sound/Sounds.h"

#include <memory>
#include <set>

#include "baker/sound/Synthesiser.h"

namespace baker {

void AddSounds(Bakery& bakery) {
    std::set<std::string> names;
    for (const Path& source : bakery.Find("Audio", ".sound")) {
        const auto recipe = std::make_shared<sound::Recipe>(sound::ParseRecipe(ReadFile(source), source));
        for (const sound::Clip& clip : recipe->clips) {
            if (!names.insert(clip.name).second) {
                throw std::runtime_error(clip.origin + ": there is already a clip of this name");
            }
            const Path output = bakery.Output("Audio") / (clip.name + ".wav");
            bakery.Add({{source}, {output}, [recipe, &clip, output] {
                            WriteFile(output, sound::EncodeWav(sound::Render(clip)));
                        }});
        }
    }
}

} // namespace baker
