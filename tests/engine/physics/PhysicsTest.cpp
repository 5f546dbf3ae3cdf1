/*
 * Places colliders in the world and checks picks by point and by ray, both through Physics2D and
 * on a collider itself. Box makes an object that bears one name as its name and its tag, so
 * results can be told apart either way. The numbers follow from the boxes' centres and half sizes,
 * and an edge counts as part of the shape.
 */
#include "engine/physics/Physics2D.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "support/Support.h"

namespace engine
{
namespace
{

Ref<BoxCollider2D> Box(const std::string& name, Vec3 position, Vec2 size = Vec2(1), const std::string& layer = "Default")
{
    const auto object = SceneObject::Create(name);
    object->SetPosition(position);
    object->SetLayer(LayerByName(layer));
    // Ray hits are compared by tag, so the tag repeats the name.
    object->SetTag(name);
    const auto box = object->AddComponent<BoxCollider2D>();
    box->size = size;
    return box;
}

// Keeps the order of the colliders, which is part of what the picks are checked for.
std::vector<std::string> NamesOf(const std::vector<Ref<Collider2D>>& colliders)
{
    std::vector<std::string> names;
    for (const auto& collider : colliders)
        names.push_back(collider->Owner().Name());
    return names;
}

}

TEST(Physics2D, APointPickGoesByLayerAndNearestFirst)
{
    Box("Wardrobe", {0, 0, 5}, {2, 2}, "Furniture");
    Box("Rug", {0.5f, 0, 9}, {2, 2}, "Background");
    // The wardrobe spans -1 to 1 across and the rug -0.5 to 1.5, so 0.8 lies in both. The wardrobe
    // has the smaller z and counts as the nearer.
    const Vec2 betweenBoth{0.8f, 0.5f};

    EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll(betweenBoth)), (std::vector<std::string>{"Wardrobe", "Rug"}));
    EXPECT_EQ(Physics2D::OverlapPoint(betweenBoth, LayerMask({"Background"}))->Owner().Name(), "Rug");
    EXPECT_EQ(Physics2D::OverlapPoint(betweenBoth, LayerMask({"Furniture", "Background"}))->Owner().Name(), "Wardrobe");
    EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({1.3f, 0})), (std::vector<std::string>{"Rug"}));
    EXPECT_FALSE(Physics2D::OverlapPoint(betweenBoth, LayerMask({"Characters"})));
    // An edge counts as inside.
    EXPECT_TRUE(Physics2D::OverlapPoint({-1, 1}, LayerMask({"Furniture"})));
    // Just left of the wardrobe and well clear of the rug; with no mask given, every layer is
    // asked.
    EXPECT_FALSE(Physics2D::OverlapPoint({-1.01f, 1}));
}

TEST(Physics2D, ARayHitsEveryColliderOnItsLayerWithTheirDistancesAndTags)
{
    // Made out of order along the ray, so the hits have to be sorted by distance to pass.
    Box("Player", {6, 0, 0}, Vec2(1), "Characters");
    Box("Character", {2, 0, 0}, Vec2(1), "Characters");
    Box("Chair", {4, 0, 0}, Vec2(1), "Furniture");
    Box("Cat", {4.2f, 0, 0}, Vec2(1), "Characters");
    const auto characters = LayerMask({"Characters"});

    // The direction is two units long, yet distances are in world units: the box at 2 is met at
    // its near side, 1.5 away, not at 0.75.
    const auto hits = Physics2D::RaycastAll({0, 0}, {2, 0}, 10, characters);
    ASSERT_EQ(hits.size(), 3u);
    const struct
    {
        std::string tag;
        float distance;
    } wanted[] = {{"Character", 1.5f}, {"Cat", 3.7f}, {"Player", 5.5f}};
    for (std::size_t i = 0; i < hits.size(); ++i)
    {
        EXPECT_EQ(hits[i].tag(), wanted[i].tag);
        EXPECT_NEAR(hits[i].distance, wanted[i].distance, 1e-5f);
        EXPECT_TRUE(Approximately(hits[i].point, {wanted[i].distance, 0}));
        EXPECT_EQ(hits[i].normal, Vec2(-1, 0));
    }
    // Four units reach the sides at 1.5 and 3.7, but not the one at 5.5. Without a mask, the next
    // check finds the chair as well.
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 4, characters).size(), 2u);
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 10).size(), 4u);
    EXPECT_TRUE(Physics2D::RaycastAll({0, 0}, {-1, 0}, 10).empty());

    // A ray that starts inside a collider meets it at once.
    const auto fromInside = Physics2D::RaycastAll({2.2f, 0.1f}, {1, 0}, 2, characters);
    // The start lies within the first box, which spans 1.5 to 2.5, and gives a hit at distance 0
    // on the start itself. The cat's side at 3.7 is 1.5 further on, within the length of 2.
    ASSERT_EQ(fromInside.size(), 2u);
    EXPECT_EQ(fromInside[0].tag(), "Character");
    EXPECT_EQ(fromInside[0].distance, 0);
    EXPECT_EQ(fromInside[0].point, Vec2(2.2f, 0.1f));
    EXPECT_EQ(fromInside[1].tag(), "Cat");
}

TEST(Physics2D, ARayFromOutsideMeetsAZonesEdgeWhereverItIsTurned)
{
    // A diamond zone, made of a polygon turned and stretched with its object.
    const auto zone = SceneObject::Create("Zone");
    zone->SetPosition({10, 0, 0});
    zone->SetLocalEuler({0, 0, 45});
    // The scale works along the object's own axes, before the turn: the square becomes 4 by 2, and
    // its long side then points up to the right.
    zone->SetLocalScale({2, 1, 1});
    zone->AddComponent<PolygonCollider2D>()->points = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const auto collider = zone->GetComponent<PolygonCollider2D>();

    EXPECT_TRUE(collider->OverlapPoint({10, 0}));
    // Turned back by 45 degrees, (1, 1) from the centre lies 1.41 along the long axis, where the
    // half length is 2. The next point lies 1.41 along the short axis, where it is only 1.
    EXPECT_TRUE(collider->OverlapPoint({11, 1}));
    EXPECT_FALSE(collider->OverlapPoint({11, -1}));

    const auto hit = collider->Raycast({0, 0}, {1, 0}, 100);
    ASSERT_TRUE(hit);
    // The long edge that faces the origin crosses the x axis at 10 - sqrt(2).
    EXPECT_NEAR(hit->distance, 10 - std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(hit->point.y, 0, 1e-4f);
    // The edge is about 8.6 away, beyond a length of 5.
    EXPECT_FALSE(collider->Raycast({0, 0}, {1, 0}, 5));
    EXPECT_FALSE(collider->Raycast({0, 0}, {-1, 0}, 100));
    EXPECT_EQ(collider->Raycast({10, 0.5f}, {0, 1}, 100)->distance, 0);

    // Straight down onto the upper right edge: the normal points out of it.
    const auto down = collider->Raycast({11.5f, 5}, {0, -1}, 100);
    ASSERT_TRUE(down);
    // The edge climbs neither way alone: turned by 45 degrees, its normal has equal parts to the
    // right and up.
    EXPECT_GT(down->normal.y, 0);
    EXPECT_GT(down->normal.x, 0);
}

TEST(Physics2D, PathsInsidePathsAreHoles)
{
    // Both paths run the same way round, so it is the nesting that makes the hole and not the
    // direction of the inner path.
    const std::vector<std::vector<Vec2>> ring = {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{1, 1}, {3, 1}, {3, 3}, {1, 3}}};
    EXPECT_TRUE(Physics2D::IsInside(ring, {0.5f, 2}));
    EXPECT_FALSE(Physics2D::IsInside(ring, {2, 2}));
    // On the rim of the hole, which still belongs to the ring.
    EXPECT_TRUE(Physics2D::IsInside(ring, {1, 2}));
    EXPECT_FALSE(Physics2D::IsInside(ring, {5, 2}));
}

TEST(Physics2D, ASpritesColliderIsItsOutlineOrElseItsRectangle)
{
    Bitmap bitmap(100, 100, Color::White());
    const auto object = SceneObject::Create("Stool");
    object->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(Texture::FromBitmap(bitmap), {0, 0, 100, 100});
    const auto collider = object->AddComponent<PolygonCollider2D>();
    // Given neither points nor a sprite of its own, the collider goes by the renderer's sprite.
    // That has no outline set, so its whole rectangle counts, half a unit to each side.
    EXPECT_TRUE(collider->OverlapPoint({0.45f, 0.45f}));

    auto triangle = Sprite::Create(Texture::FromBitmap(bitmap), {0, 0, 100, 100});
    triangle->SetOutline({{{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}}});
    // The collider has already answered once with the rectangle, so this also checks that a new
    // sprite takes effect. The slanted side runs along x + y = 0: 0.45 + 0.45 lies beyond it, -0.4
    // - 0.4 within.
    collider->sprite = triangle;
    EXPECT_FALSE(collider->OverlapPoint({0.45f, 0.45f}));
    EXPECT_TRUE(collider->OverlapPoint({-0.4f, -0.4f}));
    collider->SetEnabled(false);
    // The same point was inside a moment ago; a disabled collider is left out of the world's
    // picks.
    EXPECT_FALSE(Physics2D::OverlapPoint({-0.4f, -0.4f}));
}

}
