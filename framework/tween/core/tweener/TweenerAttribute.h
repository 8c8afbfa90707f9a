#pragma once

// Menu entries and help for editing tools. The running game reads none of them.

#include <string>

#include "engine/reflect/Type.h"

namespace Tavo::Velora {

struct TweenerAttribute : Attribute {
    TweenerAttribute(std::string displayName, std::string group, int order = 0)
        : TweenerAttribute(std::move(displayName), std::move(group), "", order) {}
    TweenerAttribute(std::string displayName, std::string group, std::string iconName, int order)
        : DisplayName(std::move(displayName)), Group(std::move(group)), IconName(std::move(iconName)), Order(order) {}

    std::string DisplayName;
    std::string Group;
    std::string IconName;
    int Order;
};

struct TweenerDocumentationAttribute : Attribute {
    TweenerDocumentationAttribute(std::string title, std::string document)
        : Title(std::move(title)), Document(std::move(document)) {}

    std::string Title;
    std::string Document;
};

struct TweenTriggerAttribute : Attribute {
    TweenTriggerAttribute(std::string displayName, std::string iconName)
        : DisplayName(std::move(displayName)), IconName(std::move(iconName)) {}

    std::string DisplayName;
    std::string IconName;
};

struct TweenerRow {
    const Type& Class;
    const char* DisplayName;
    int Order = 0;
    const char* IconName = "";
};

/// Lets assets name these classes, and gives each its TweenerAttribute. For start-up only.
void RegisterTweeners(const char* group, std::initializer_list<TweenerRow> rows);

}  // namespace Tavo::Velora
