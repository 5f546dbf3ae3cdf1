#pragma once

#include "boot/loading/LoadingScreen.h"

namespace game
{
/// Asks the player, once in an installation, to accept the terms of use.
class GDPRConfirmScreen final : public LoadingScreen
{
public:
    static void Describe(Description<GDPRConfirmScreen>& d);
    static bool WasAgreed();
    void OnWake() override;

    Routine Appear() override;
    Routine WaitForAgree();
    void Agree();
    /// Opens the terms' page; a build that has none shows them on the screen.
    void OpenTermsOfUse();

private:
    Ref<Text> LabelText;
    Ref<Text> AgreeText;
    Ref<Text> TermsOfUseText;
    Ref<CanvasGroup> confirmGroup;
    std::string TermsOfUseUrl;
    bool isAgreed = false;
    bool showsTerms = false;
};

/// Tells the player that their progress has been wiped.
class DataDeletedScreen final : public LoadingScreen
{
public:
    static void Describe(Description<DataDeletedScreen>& d);

    Routine Appear() override;

private:
    Ref<Text> title;
    Ref<Text> text;
    /// It stays so long after its fade-in, to be read.
    float readingSeconds = 0.0f;
};
}
