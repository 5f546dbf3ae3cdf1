#pragma once

#include "engine/figure/FigureRig.h"
#include "engine/render/Renderer.h"

#include <map>

namespace engine
{

/// A character drawn as cut-out parts on the bones below it, which an animator or a skeleton poses.
///
/// It turns through any angle: `yaw` is 0 toward the one who looks, 90 to the screen's left, 180 away and 270 to the right,
/// and the facing is the drawn one nearest to it, so a turn shows every facing on its way. Its colour and fade act on the
/// whole figure, and it sorts as one item by its own depth. Bones are found by name among the objects below it.
class Figure final : public Renderer
{
public:
    /// Each facing covers this many degrees about its own direction.
    static constexpr float facingSpan = 45;

    static void Describe(Description<Figure>& d);
    void CheckContent() const override;
    void OnWake() override;
    void Draw(DrawList& list) override;
    Rect bounds() const override;

    static Facing FacingFor(float yaw);
    Facing facing() const { return FacingFor(yaw + spin); }

    /// Faces there at once; whoever turns the figure sets the yaw of each frame of the turn.
    void SetYaw(float value);

    /// Shows or hides every part of that name, in every facing: props, costume pieces. An unknown name is a warning.
    void SetPartShown(const std::string& part, bool shown);
    bool IsPartShown(const std::string& part) const;
    /// Fades every part of that name on its own, under the figure's colour: 1 as drawn, 0 unseen. A hidden part stays
    /// hidden whatever its alpha.
    void SetPartAlpha(const std::string& part, float alpha);
    float PartAlpha(const std::string& part) const;
    /// A value that the parts of that name are drawn by, such as how full a bottle is: 0 until it is set, and again once
    /// the part is hidden, so that it shows as drawn when it comes back.
    void SetPartValue(const std::string& part, const std::string& value, float amount);
    float PartValue(const std::string& part, const std::string& value) const;
    /// Where a bone's joint is in the world, as the figure is drawn now; its own position when there is no such bone.
    Vec3 JointPosition(const std::string& bone) const;

    AssetRef<FigureRig> rig;
    /// Degrees; read it, and set it through SetYaw.
    float yaw = 0;
    /// Degrees that a clip adds to the yaw while it plays, as in a pirouette; it is no turn of the figure's own.
    float spin = 0;
    /// Tints the figure; its alpha fades the figure as one picture, so no part shows through another.
    Color color;
    /// Switches parts of these names on or off from the start, over what the drawing says.
    std::map<std::string, bool> parts;

private:
    struct Bone
    {
        std::string name;
        Ref<SceneObject> object;
        /// Into `bones`; none for a bone right below the figure.
        int parent = -1;
        bool swings = false;
    };

    void ShowPart(const std::string& part) { SetPartShown(part, true); }
    void HidePart(const std::string& part) { SetPartShown(part, false); }
    void FindBones();
    /// Each bone's place in the figure's drawing, as the present facing draws it.
    std::vector<Mat4> PoseBones() const;
    /// From the figure's drawing to the world, mirrored for the facings that face left.
    Mat4 FigureToWorld() const;
    /// Calls back with the world placement of each part that is shown, from the back to the front.
    template <class Visit>
    void ForEachShownPart(Visit visit) const;

    std::vector<Bone> boneList;
    std::map<std::string, bool> shownParts;
    std::map<std::string, float> partAlphas;
    std::map<std::pair<std::string, std::string>, float> partValues;
};

}
