#pragma once

#include "engine/nodes/Sprite.h"
#include "support/ErrorMatchers.h"
#include "support/UiFixture.h"
#include "ui/Layout.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

/// Looks into built nodes by what they show rather than by how they are nested.
class NodeFixture : public UiFixture {
public:
    using UiFixture::UiFixture;

    /// Puts the node in the middle of the scene.
    template <class T>
    T* put(T* node)
    {
        return place(scene(), node, at(DesignSize.center()));
    }

    /// In frames of 10 ms.
    void play(int ms)
    {
        for (int passed = 0; passed < ms; passed += 10)
            stepAfter(10);
    }

    /// The node and its descendants that are a T, in drawing order.
    template <class T>
    static std::vector<T*> all(engine::Node* root)
    {
        std::vector<T*> found;
        if (auto* match = dynamic_cast<T*>(root))
            found.push_back(match);
        for (engine::Node* child : root->getChildren())
            for (T* match : all<T>(child))
                found.push_back(match);
        return found;
    }

    /// The sprites of a frame under the node, seen or not.
    static std::vector<engine::Sprite*> sprites(engine::Node* root, const std::string& frame)
    {
        const engine::Sprite* model = createSprite(frame);
        std::vector<engine::Sprite*> found = all<engine::Sprite>(root);
        std::erase_if(found, [model](const engine::Sprite* sprite) {
            const engine::Rect& rect = sprite->getTextureRect();
            return sprite->getTexture() != model->getTexture() || rect.x != model->getTextureRect().x ||
                   rect.y != model->getTextureRect().y;
        });
        return found;
    }

    static engine::Sprite* sprite(engine::Node* root, const std::string& frame)
    {
        return sprites(root, frame).at(0);
    }

    /// Whether a sprite of the frame is neither transparent nor hidden, by itself or with an ancestor.
    static bool displays(engine::Node* root, const std::string& frame)
    {
        return std::ranges::any_of(sprites(root, frame), [](const engine::Node* node) {
            if (node->getOpacity() == 0)
                return false;
            while (node && node->isVisible())
                node = node->getParent();
            return node == nullptr;
        });
    }
};
