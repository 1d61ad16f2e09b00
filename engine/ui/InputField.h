#pragma once
// A text field: a label that shows its text (or asterisks), a placeholder shown while it is empty,
// what may be typed (content type, line type, character limit) and the events of editing.
//
//   InputField& name = nameObject.AddComponent<InputField>();
//   name.SetTextComponent(&nameText);  name.SetPlaceholder(&namePlaceholder);
//   name.SetContentType(InputField::ContentType::EmailAddress);  name.SetCharacterLimit(64);
//   name.OnEndEdit().AddListener(form.GetLifetime(), [&](const std::string& a_text) { form.Check(a_text); });
//
// Editing: selecting the field (a press on it, or Select) focuses it after that frame's after-frame
// steps, with the whole text selected when OnFocusSelectAll is on (the engine's default), so typing
// replaces it. While focused it takes the frame's typed text: characters the content type refuses and
// characters past the limit are dropped, '\b' (or the backspace key) deletes, a return submits a
// single-line (or submitting multi-line) field and starts a new line in a multi-line one, Escape
// cancels the edit and restores the text from before it. Leaving the field (deselect, submit, cancel,
// disable) raises OnEndEdit; a submit then also raises OnSubmit. Every change of the text raises
// OnValueChanged, also SetText; SetTextWithoutNotify does not. SetText obeys the limit and the content
// type too. Texts are UTF-8; positions and the limit count characters (code points); invalid bytes are
// dropped. Main thread only.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Graphic;
class TextGraphic;

class InputField : public CopyableComponent<InputField, Selectable>,
                   public IUpdateSelectedHandler,
                   public ISubmitHandler {
public:
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin,
        Custom
    };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
    enum class CharacterValidation { None, Integer, Decimal, Alphanumeric, Name, EmailAddress };
    enum class InputType { Standard, AutoCorrect, Password };

    InputField() = default;
    InputField(const InputField& a_other);

    // Text.
    [[nodiscard]] const std::string& Text() const noexcept { return m_text; }
    void SetText(std::string_view a_text) { Assign(a_text, Notify::Yes); }
    void SetTextWithoutNotify(std::string_view a_text) { Assign(a_text, Notify::No); }

    // Parts.
    [[nodiscard]] TextGraphic* TextComponent() const noexcept { return m_textComponent.Get(); }
    void SetTextComponent(TextGraphic* a_label);
    [[nodiscard]] Graphic* Placeholder() const noexcept { return m_placeholder.Get(); }
    void SetPlaceholder(Graphic* a_placeholder);

    // What may be typed. Setting a content type other than Custom sets the line type, validation and
    // input type that go with it.
    [[nodiscard]] ContentType GetContentType() const noexcept { return m_contentType; }
    void SetContentType(ContentType a_type);
    [[nodiscard]] LineType GetLineType() const noexcept { return m_lineType; }
    void SetLineType(LineType a_type);
    [[nodiscard]] CharacterValidation GetCharacterValidation() const noexcept { return m_validation; }
    void SetCharacterValidation(CharacterValidation a_validation);
    [[nodiscard]] InputType GetInputType() const noexcept { return m_inputType; }
    void SetInputType(InputType a_type);
    // 0 means no limit; throws std::invalid_argument for a negative limit.
    [[nodiscard]] int CharacterLimit() const noexcept { return m_characterLimit; }
    void SetCharacterLimit(int a_limit);
    [[nodiscard]] bool ReadOnly() const noexcept { return m_readOnly; }
    void SetReadOnly(bool a_readOnly) { m_readOnly = a_readOnly; }
    [[nodiscard]] bool OnFocusSelectAll() const noexcept { return m_onFocusSelectAll; }
    void SetOnFocusSelectAll(bool a_selectAll) { m_onFocusSelectAll = a_selectAll; }
    [[nodiscard]] bool MultiLine() const noexcept { return m_lineType != LineType::SingleLine; }

    // Focus and selection, in characters.
    [[nodiscard]] bool IsFocused() const noexcept { return m_focused; }
    void ActivateInputField();
    void DeactivateInputField();
    [[nodiscard]] int CaretPosition() const noexcept { return m_caret; }
    // Moves the caret and collapses the selection there; clamped to the text.
    void SetCaretPosition(int a_position);
    [[nodiscard]] int SelectionAnchorPosition() const noexcept { return m_anchor; }
    [[nodiscard]] int SelectionFocusPosition() const noexcept { return m_caret; }
    void SetSelection(int a_anchor, int a_focus);

    // Events.
    [[nodiscard]] UiEvent<const std::string&>& OnValueChanged() noexcept { return m_onValueChanged; }
    [[nodiscard]] UiEvent<const std::string&>& OnEndEdit() noexcept { return m_onEndEdit; }
    [[nodiscard]] UiEvent<const std::string&>& OnSubmit() noexcept { return m_onSubmit; }

    // Handlers.
    void OnSelect(BaseEventData& a_data) override;
    void OnDeselect(BaseEventData& a_data) override;
    void OnUpdateSelected(BaseEventData& a_data) override;
    void OnSubmit(BaseEventData& a_data) override;

    // A template's text is checked against the content type and the limit once all fields are read.
    static auto SerializedFields() {
        return json::FieldList(Selectable::SerializedFields(), json::Field("m_text", &InputField::m_text),
                               json::Field("m_textComponent", &InputField::m_textComponent),
                               json::Field("m_placeholder", &InputField::m_placeholder),
                               json::Field("m_contentType", &InputField::m_contentType),
                               json::Field("m_lineType", &InputField::m_lineType),
                               json::Field("m_characterValidation", &InputField::m_validation),
                               json::Field("m_inputType", &InputField::m_inputType),
                               json::Field("m_characterLimit", &InputField::m_characterLimit),
                               json::Field("m_readOnly", &InputField::m_readOnly),
                               json::Field("m_onFocusSelectAll", &InputField::m_onFocusSelectAll));
    }
    void OnFieldsRead() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;
    void RemapReferences(const CloneContext& a_context) override;

private:
    enum class Edit { Continue, Finish };

    void Assign(std::string_view a_text, Notify a_notify);
    [[nodiscard]] Edit KeyPressed(char32_t a_character);
    void Append(char32_t a_character);
    void Insert(char32_t a_character);
    void Backspace();
    void DeleteSelection();
    [[nodiscard]] char32_t Validate(const std::u32string& a_text, int a_position, char32_t a_character) const;
    [[nodiscard]] bool HasSelection() const noexcept { return m_caret != m_anchor; }
    void ClampPositions();
    // The text was re-encoded from the characters; Publish when it was kept up to date on the way.
    void Commit(Notify a_notify);
    void Publish(Notify a_notify);
    void UpdateLabel() const;

    // While one lives, the label is brought up to date once, when it ends, instead of at each change.
    class LabelBatch {
    public:
        explicit LabelBatch(InputField& a_field);
        ~LabelBatch();
        LabelBatch(const LabelBatch&) = delete;
        LabelBatch& operator=(const LabelBatch&) = delete;

    private:
        InputField& m_field;
    };

    std::string m_text{};
    std::u32string m_characters{};
    Ref<TextGraphic> m_textComponent{};
    Ref<Graphic> m_placeholder{};
    ContentType m_contentType{ContentType::Standard};
    LineType m_lineType{LineType::SingleLine};
    CharacterValidation m_validation{CharacterValidation::None};
    InputType m_inputType{InputType::Standard};
    int m_characterLimit{};
    bool m_readOnly{};
    bool m_onFocusSelectAll{true};

    bool m_focused{};
    bool m_activateAfterFrame{};
    bool m_wasCanceled{};
    bool m_labelBatched{};
    bool m_labelStale{};
    std::string m_originalText{};
    int m_caret{};
    int m_anchor{};

    UiEvent<const std::string&> m_onValueChanged{};
    UiEvent<const std::string&> m_onEndEdit{};
    UiEvent<const std::string&> m_onSubmit{};
};

} // namespace engine::ui

// The names templates give these values by.
template <> struct engine::EnumNames<engine::ui::InputField::ContentType> {
    static constexpr std::array<std::pair<std::string_view, engine::ui::InputField::ContentType>, 10> VALUES{
        {{"Standard", engine::ui::InputField::ContentType::Standard},
         {"Autocorrected", engine::ui::InputField::ContentType::Autocorrected},
         {"IntegerNumber", engine::ui::InputField::ContentType::IntegerNumber},
         {"DecimalNumber", engine::ui::InputField::ContentType::DecimalNumber},
         {"Alphanumeric", engine::ui::InputField::ContentType::Alphanumeric},
         {"Name", engine::ui::InputField::ContentType::Name},
         {"EmailAddress", engine::ui::InputField::ContentType::EmailAddress},
         {"Password", engine::ui::InputField::ContentType::Password},
         {"Pin", engine::ui::InputField::ContentType::Pin},
         {"Custom", engine::ui::InputField::ContentType::Custom}}};
};

template <> struct engine::EnumNames<engine::ui::InputField::LineType> {
    static constexpr std::array<std::pair<std::string_view, engine::ui::InputField::LineType>, 3> VALUES{
        {{"SingleLine", engine::ui::InputField::LineType::SingleLine},
         {"MultiLineSubmit", engine::ui::InputField::LineType::MultiLineSubmit},
         {"MultiLineNewline", engine::ui::InputField::LineType::MultiLineNewline}}};
};

template <> struct engine::EnumNames<engine::ui::InputField::CharacterValidation> {
    static constexpr std::array<std::pair<std::string_view, engine::ui::InputField::CharacterValidation>, 6> VALUES{
        {{"None", engine::ui::InputField::CharacterValidation::None},
         {"Integer", engine::ui::InputField::CharacterValidation::Integer},
         {"Decimal", engine::ui::InputField::CharacterValidation::Decimal},
         {"Alphanumeric", engine::ui::InputField::CharacterValidation::Alphanumeric},
         {"Name", engine::ui::InputField::CharacterValidation::Name},
         {"EmailAddress", engine::ui::InputField::CharacterValidation::EmailAddress}}};
};

template <> struct engine::EnumNames<engine::ui::InputField::InputType> {
    static constexpr std::array<std::pair<std::string_view, engine::ui::InputField::InputType>, 3> VALUES{
        {{"Standard", engine::ui::InputField::InputType::Standard},
         {"AutoCorrect", engine::ui::InputField::InputType::AutoCorrect},
         {"Password", engine::ui::InputField::InputType::Password}}};
};
