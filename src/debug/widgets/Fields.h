#pragma once

#include "core/Game.h"
#include "core/frame/IObserverModified.h"

namespace game
{

/// A named value on a debug screen: its object's name in the child "Name", the value in the child "Input".
class InputField : public Component
{
public:
    static void Describe(Description<InputField>& d);

    void OnWake() override { Init(); }
    void Init();
    void SetInput(std::string value) const;
    /// Whatever the case of the letters.
    bool DoesNameEqual(const std::string& other) const;

private:
    Ref<Text> GetChildText(const std::string& childName) const;

    Ref<Text> input;
    std::string name;
};

/// A field that refreshes itself every so many frames while it is enabled.
class RefreshingField : public InputField, public IObserverModified<int>
{
public:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateByObservable(int /*key*/, float /*deltaTime*/) override { SetInput(Value()); }

protected:
    explicit RefreshingField(int framesBeforeUpdate) : framesBeforeUpdate(framesBeforeUpdate) {}
    virtual std::string Value() const = 0;

private:
    int framesBeforeUpdate;
};

/// The frames really drawn over the last second of steps.
class DebugFPSField final : public RefreshingField
{
public:
    DebugFPSField() : RefreshingField(10) {}

private:
    std::string Value() const override;
};

/// The sounds that are playing. It removes itself from any build but the sound designers'.
class DebugAudioClipField final : public RefreshingField
{
public:
    DebugAudioClipField() : RefreshingField(15) {}
    void OnEnable() override;

private:
    std::string Value() const override;
};

/// Gives the text on its object a fixed value.
class TextDisplayer : public Component
{
public:
    void OnWake() override;
    virtual std::string DisplayedText() const { return ""; }
};

class VersionDisplayer final : public TextDisplayer
{
public:
    std::string DisplayedText() const override;
};

}
