#pragma once

#include "ui/widgets/TouchTargets.h"

/// An interactive node that passes each gesture to the one registered child it began on: the focus.
class ContainerNode : public InteractiveNode {
public:
    /// Registers a node for touches, without adding it to the tree. Throws if the id is taken.
    void addInteractiveNode(int id, InteractiveNode* node);
    void removeInteractiveNode(int id) { targets.erase(id); }
    /// Null when the id is free.
    InteractiveNode* getInteractiveNode(int id) const;
    const TouchTargets& getInteractiveMap() const { return targets; }

protected:
    void touchBegan(engine::Vec2 point) override;
    void touchMoved(engine::Vec2 point) override;
    void touchFinished(engine::Vec2 point) override;
    void touchCanceled(engine::Vec2 point) override;

    /// Gives the gesture to the child of that id, or to nobody.
    void beginFocus(std::optional<int> id, engine::Vec2 point);
    /// For containers that can be dragged: the focus is tapped if the touch hardly moved, else cancelled.
    void finishTapOrDrag(engine::Vec2 start, engine::Vec2 point);

private:
    /// Null also when the child was removed during the gesture.
    engine::Ref<InteractiveNode> getFocus() const;

    TouchTargets targets;
    std::optional<int> focusedId;
};
