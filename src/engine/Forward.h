#pragma once

// The engine's classes by name only, for headers that merely refer to them.

#include "engine/assets/Asset.h"
#include "engine/scene/Ref.h"

namespace engine
{

class Component;
class Data;
class Routine;
class Scene;
class SceneObject;
template <class T>
class Description;

class AssetPack;
class Template;
class TextAsset;

class Camera;
class Material;
class MeshAsset;
class Renderer;
class SortingGroup;
class Sprite;
class SpriteAtlas;
class SpriteMask;
class SpriteRenderer;
class Texture;

class Button;
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class Text;

class Animator;
class ParticleSystem;
class TrailRenderer;

class AudioClip;
class AudioSource;

}
