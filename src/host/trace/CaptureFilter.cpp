/*
 * Holds the switches of a predefined capture filter, converts them to and from text, and keeps the
 * registry of filters by kind. The registry owns the filters in use but not the factories, which
 * have to stay alive while registered. A filter is made when it is first asked for and stays until
 * a reset or until its factory is unregistered.
 */
#include "host/trace/CaptureFilter.h"

#include <boost/algorithm/string/join.hpp>
#include <boost/algorithm/string/split.hpp>
#include <boost/algorithm/string/trim.hpp>

KEventFilter::KEventFilter(std::initializer_list<KTextId> textIds, int /*delayedModuleLocation*/) {
    mElements.reserve(textIds.size());
    for (const KTextId id : textIds) {
        mElements.push_back({id, std::string(LoadResourceText(id))});
    }
}

bool KEventFilter::CompareFilter(const KEventFilter& other) const {
    // Only the states are compared, not the text ids; lists of different length are unequal.
    return std::ranges::equal(mElements, other.mElements, {}, &KFilterControlElement::mEnabled,
                              &KFilterControlElement::mEnabled);
}

void KEventFilter::UpdateFilterSettings(const KEventFilter& other) {
    // If the lists differ in length, the surplus elements keep their states.
    for (std::size_t index = 0; index < std::min(mElements.size(), other.mElements.size()); ++index) {
        mElements[index].mEnabled = other.mElements[index].mEnabled;
    }
}

bool KEventFilter::Save(std::string& text) const {
    std::vector<std::string> states;
    states.reserve(mElements.size());
    for (const KFilterControlElement& element : mElements) {
        states.push_back(element.mEnabled != 0 ? "1" : "0");
    }
    text = boost::algorithm::join(states, " ");
    return true;
}

bool KEventFilter::Load(std::string_view text) {
    std::vector<std::string> words;
    const std::string trimmed = boost::algorithm::trim_copy(std::string(text));
    // Runs of spaces count as one separator. An empty text still yields one empty word, which one
    // of the checks below refuses.
    boost::algorithm::split(
        words, trimmed, [](char character) { return character == ' '; }, boost::algorithm::token_compress_on);
    if (words.size() != mElements.size()) {
        return false;
    }
    // The states are collected first and applied only when every word has proved valid, so that a
    // refused text changes nothing.
    std::vector<std::int32_t> states;
    states.reserve(words.size());
    for (const std::string& word : words) {
        if (word != "0" && word != "1") {
            return false;
        }
        states.push_back(word == "1");
    }
    for (std::size_t index = 0; index < states.size(); ++index) {
        mElements[index].mEnabled = states[index];
    }
    return true;
}

bool KEventFilter::IsElementEnabled(std::size_t index) const {
    return index < mElements.size() && mElements[index].mEnabled != 0;
}

bool KEventFilter::SetFilterControlElement(std::size_t index, bool isEnabled) {
    if (index >= mElements.size()) {
        return false;
    }
    mElements[index].mEnabled = isEnabled;
    return true;
}

void KEventFilter::UpdateDelayedDllRegistration(bool /*isRegistered*/, bool isAvailable) {
    mIsAvailable = isAvailable;
}

bool KFilterRegistry::RegisterFilterFactory(int kind, IFilterFactory& factory) {
    // An existing entry is left alone: the first factory stays and the result is false.
    return mFactories.try_emplace(kind, &factory).second;
}

void KFilterRegistry::UnregisterFilterFactory(int kind, const IFilterFactory& factory) {
    const auto found = mFactories.find(kind);
    // The address matters because a KFilterFactory whose registration was refused also unregisters
    // in its destructor, and must not remove the one that holds the kind.
    if (found != mFactories.end() && found->second == &factory) {
        // A filter must not outlive the module that made it.
        mFilters.erase(kind);
        mFactories.erase(found);
    }
}

KCaptureFilterPtr KFilterRegistry::CreateFilter(int kind) const {
    const auto found = mFactories.find(kind);
    return KCaptureFilterPtr(found != mFactories.end() ? found->second->Create() : nullptr);
}

ITracePredefinedCaptureFilter* KFilterRegistry::GetCaptureFilter(int kind) {
    auto found = mFilters.find(kind);
    if (found == mFilters.end()) {
        KCaptureFilterPtr pFilter = CreateFilter(kind);
        // The null isn't stored, so a later call tries again and succeeds once a factory is there.
        if (!pFilter) {
            return nullptr;
        }
        found = mFilters.emplace(kind, std::move(pFilter)).first;
    }
    return found->second.get();
}
