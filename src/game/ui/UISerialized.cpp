/*
 * Turns what is authored on scene objects into the components that the UI systems read. Fields
 * names the authored values, the checks fill in or reject them, and AddComponent puts them on the
 * entity. For buttons the link stays open: a click comes back through a listener and becomes a
 * ButtonClickedComp as long as the entity is alive and has its ButtonComp.
 */
#include "game/ui/UISerialized.h"

#include "host/content/Fields.h"

namespace KorvanGame::UI {

void ButtonSerialized::Fields(Host::FieldVisitor& visit) {
    SerializedComponent::Fields(visit);
    visit("buttons", buttons);
}

void ButtonSerialized::OnValidate() {
    if (buttons.empty())
        buttons = GetSceneObject().GetComponents<Host::Button>();
}

void ButtonSerialized::AddComponent(Entity entity, Ecs::World&) {
    // Kept because clicks arrive after this call, when the entity is no longer passed in.
    buttonEntity = entity;
    for (const Ref<Host::Button> button : buttons)
        button->AddListener(*this, [this] { OnButtonClicked(); });
    entity.AddComponent<ButtonComp>();
}

void ButtonSerialized::OnButtonClicked() {
    if (buttonEntity.IsAlive() && buttonEntity.HasComponent<ButtonComp>()) {
        buttonEntity.AddComponent<ButtonClickedComp>();
        return;
    }
    // The entity is gone or its popup is closing, so the listeners go for good; a button may
    // itself be destroyed by now, hence the test.
    for (const Ref<Host::Button> button : buttons)
        if (button)
            button->RemoveListeners(*this);
}

void PopupButtonSerialized::Fields(Host::FieldVisitor& visit) {
    SerializedComponent::Fields(visit);
    visit.Template<PopupSerialized>("popupTemplate", popupTemplate, Host::Copies::OnePerAct);
}

void PopupButtonSerialized::AddComponent(Entity entity, Ecs::World&) {
    entity.AddComponent<PopupButtonComp>().popupTemplate = popupTemplate;
}

void ToggleSerialized::Fields(Host::FieldVisitor& visit) {
    SerializedComponent::Fields(visit);
    visit.Required("knob", toggle.knob);
    visit.Required("knobContainer", toggle.knobContainer);
    visit.Required("barImage", toggle.barImage);
    visit("barActiveColor", toggle.barActiveColor);
    visit("barInactiveColor", toggle.barInactiveColor);
    visit.Required("knobImage", toggle.knobImage);
    visit("knobActiveSprite", toggle.knobActiveSprite);
    visit("knobInactiveSprite", toggle.knobInactiveSprite);
}

void TextSerialized::Fields(Host::FieldVisitor& visit) {
    SerializedComponent::Fields(visit);
    visit("text", text);
    visit("richText", richText);
    visit("richUIText", richUIText);
}

void TextSerialized::OnBuilt() {
    if (!text && !richText && !richUIText)
        throw std::invalid_argument("one of text, richText and richUIText must be set");
}

// Adds one component, trying text, richText and richUIText in that order; the last branch relies
// on OnBuilt. The level number needs RichTextUIComp, so its label must leave the other two fields
// empty.
void TextSerialized::AddComponent(Entity entity, Ecs::World&) {
    if (text)
        entity.AddComponent<TextComp>().text = text;
    else if (richText)
        entity.AddComponent<RichTextComp>().text = richText;
    else
        entity.AddComponent<RichTextUIComp>().text = richUIText;
}

} // namespace KorvanGame::UI
