#pragma once

namespace game
{

/// Is called with the key that it registered under: a frame interval, or a key of the keyboard.
template <class Key>
class IObserverModified
{
public:
    virtual void UpdateByObservable(Key key, float deltaTime) = 0;

protected:
    ~IObserverModified() = default;
};

template <class Key>
class IObservableModified
{
public:
    virtual void AddObserver(IObserverModified<Key>* observer, Key key) = 0;
    virtual void RemoveObserver(IObserverModified<Key>* observer, Key key) = 0;
    virtual void NotifyObservers(Key key) = 0;

protected:
    ~IObservableModified() = default;
};

}
