#pragma once

#include "framework/Prelude.h"

namespace Game {

/// Shows a word on the label of its object, and again whenever the language changes.
class LocalizationAgent final : public EngineComponent {
public:
    static constexpr int kNoWord = -1;

    using Arguments = std::vector<std::string>;

    /// The label's agent, which is added if it has none.
    static Ref<LocalizationAgent> Of(const Ref<EngineComponent>& label);

    /// The arguments fill "{0}", "{1}" and so on. A missing word empties the label, prefix and suffix too.
    void SetText(int id, Arguments arguments = {});
    void SetText(std::string before, int id, std::string after, Arguments arguments = {});

    void DoLocalization();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override;

    int textId = kNoWord;
    std::string prefix;
    std::string suffix;
    Arguments param;
};

} // namespace Game
