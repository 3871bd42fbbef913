/*
 * Plays the part of an ad network in tests. Each consent, load or show request takes the next
 * answer from its AnswerScript, and the reply goes into one shared AnswerQueue, which Poll
 * advances. Ads are held in a map by id, and a queued reply looks its ad up again when it runs, so
 * an ad destroyed in the meantime hears nothing. Initialisation has no script: it replies with the
 * adapters field after its own poll delay.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Services/AdService.h"
#include "Engine/Services/AnswerQueue.h"
#include "Engine/Services/AnswerScript.h"

namespace Engine::Testing {

/// An ad service whose every answer the test scripts: consent steps, initialisation, loads and shows. The
/// statuses are plain fields; the test sets them. Showing a full-screen ad opens it; the test closes it with
/// Close, with a reward or without.
class ScriptedAdService : public AdService {
public:
    AnswerScript consentUpdate, consentForm, privacyForm, load, show;
    ConsentStatus consentStatus = ConsentStatus::NotRequired;
    PrivacyOptionsStatus privacyStatus = PrivacyOptionsStatus::NotRequired;
    bool canRequestAds = true;
    bool childDirected = false;
    AdAdapters adapters{{"scripted", true}};
    int initializeDelayPolls = 0;
    int initializeCalls = 0;

    struct Ad {
        AdFormat format = AdFormat::Banner;
        std::string unitId;
        AdListener listener;
        bool loaded = false;
        bool shown = false;
        // Counts load requests, not successes: it goes up as soon as a load is asked for, whatever
        // the script answers.
        int loads = 0;
    };
    std::map<AdId, Ad> ads;

    void UpdateConsentInfo(bool, AdCompletion done) override { Answer(consentUpdate, std::move(done)); }
    void LoadAndShowConsentFormIfRequired(AdCompletion done) override { Answer(consentForm, std::move(done)); }
    bool CanRequestAds() const override { return canRequestAds; }
    ConsentStatus GetConsentStatus() const override { return consentStatus; }
    PrivacyOptionsStatus GetPrivacyOptionsStatus() const override { return privacyStatus; }
    void ShowPrivacyOptionsForm(AdCompletion done) override { Answer(privacyForm, std::move(done)); }
    void SetChildDirected(bool value) override { childDirected = value; }
    void Initialize(std::function<void(const AdAdapters&)> done) override {
        ++initializeCalls;
        // The adapters are read when the reply runs, so a test may still change the field after
        // Initialize was called.
        answers_.Post([this, done = std::move(done)] { done(adapters); }, initializeDelayPolls);
    }

    AdId CreateBanner(const std::string& unitId, BannerSize, AdPosition, int, AdListener listener) override {
        AdId id = nextAd_++;
        ads[id] = Ad{AdFormat::Banner, unitId, std::move(listener)};
        return id;
    }
    void LoadBanner(AdId banner) override { Load(banner); }
    AdId LoadFullScreenAd(AdFormat format, const std::string& unitId, AdListener listener) override {
        AdId id = nextAd_++;
        ads[id] = Ad{format, unitId, std::move(listener)};
        Load(id);
        return id;
    }
    // A full-screen ad can be shown once per id: nothing but Hide clears the shown flag, so after
    // Show and Close this stays false even though the ad is still loaded.
    bool CanShow(AdId id) const override {
        auto found = ads.find(id);
        return found != ads.end() && found->second.loaded && !found->second.shown;
    }
    void Show(AdId id) override {
        // An unknown id returns before the script is asked, so it uses up no show answer.
        if (!ads.count(id)) return;
        auto answer = show.Next();
        // A banner may be shown before it has loaded; other formats must pass CanShow. A scripted
        // error wins over the "not loaded" text when both apply.
        if (!answer.error.empty() || (ads[id].format != AdFormat::Banner && !CanShow(id))) {
            Tell(id, {AdEventType::FailedToOpen, answer.error.empty() ? "not loaded" : answer.error},
                 answer.delayPolls);
            return;
        }
        // Set at once, while Opened waits for its delay, so a second Show in between already fails
        // for a full-screen ad.
        ads[id].shown = true;
        if (ads[id].format != AdFormat::Banner) Tell(id, {AdEventType::Opened}, answer.delayPolls);
    }
    void Hide(AdId id) override {
        if (ads.count(id)) ads[id].shown = false;
    }
    // Replies still queued for this id find no ad when they run and are dropped.
    void Destroy(AdId id) override { ads.erase(id); }
    // Any known ad reports the same fixed size, loaded or not; an unknown id reports zero.
    glm::ivec2 BannerPixels(AdId id) const override { return ads.count(id) ? glm::ivec2(320, 50) : glm::ivec2(0); }
    void Poll() override { answers_.Poll(); }
    bool Idle() const { return answers_.Idle(); }

    /// The child closes a shown full-screen ad.
    void Close(AdId id, bool rewarded = false) {
        // The reward is queued ahead of the close. Neither step changes the ad's flags.
        if (rewarded) Tell(id, {AdEventType::Rewarded, {}, 0, {}, "coins", 1});
        Tell(id, {AdEventType::Closed});
    }

private:
    void Answer(AnswerScript& script, AdCompletion done) {
        // The answer is taken when the request is made, so answers pair with requests in call
        // order even if their delays differ.
        auto answer = script.Next();
        answers_.Post([done = std::move(done), answer] { done(answer.error); }, answer.delayPolls);
    }
    void Load(AdId id) {
        auto answer = load.Next();
        ++ads[id].loads;
        answers_.Post(
            [this, id, answer] {
                // Destroy may have run since the request was queued, so the id is looked up afresh
                // instead of keeping a reference.
                auto found = ads.find(id);
                if (found == ads.end()) return;
                // Updated before the listener is called, so a listener that asks CanShow on Loaded
                // sees the new state. A failed reload clears an earlier success.
                found->second.loaded = answer.error.empty();
                if (found->second.listener)
                    found->second.listener(answer.error.empty() ? AdEvent{AdEventType::Loaded, "scripted"}
                                                                : AdEvent{AdEventType::LoadFailed, answer.error});
            },
            answer.delayPolls);
    }
    void Tell(AdId id, AdEvent event, int delayPolls = 0) {
        answers_.Post(
            [this, id, event] {
                if (auto found = ads.find(id); found != ads.end() && found->second.listener)
                    found->second.listener(event);
            },
            delayPolls);
    }

    // Ids start at 1 and are not reused, so a late reply cannot reach a newer ad.
    AdId nextAd_ = 1;
    AnswerQueue answers_;
};

}  // namespace Engine::Testing
