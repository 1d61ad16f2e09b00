/*
 * Edits text held in two forms: code points in m_characters, which caret and limit count in, and
 * UTF-8 in m_text, which listeners and the label receive. Selecting or submitting merely requests
 * focus, which OnAfterFrame grants; OnUpdateSelected then feeds the frame's keys through
 * KeyPressed to Append and Backspace. Text set as a whole goes through Assign, which applies the
 * same character validation. Changes end in Publish, directly or by way of Commit, which refreshes
 * the label before telling listeners. DeactivateInputField closes the edit and puts the old text
 * back after a cancel.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "engine/core/CloneContext.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/TextGraphic.h"

namespace engine::ui {
namespace {

constexpr std::u32string_view kEmailSpecialCharacters = U"!#$%&'*+-/=?^_`{|}~";
// A decimal text that already holds one of these takes no further point or comma.
constexpr std::u32string_view kNumberSeparators = U" .,\t\r\n";
constexpr char32_t kAsterisk = U'*';
// Zero can serve as the refusal mark because it is not kept as text: Assign erases it and Append
// does not insert it.
constexpr char32_t kRefused = 0;

// Invalid bytes are dropped rather than let through: the text comes from outside.
[[nodiscard]] std::u32string Decode(std::string_view a_text) {
    std::u32string characters;
    // A code point takes at least one byte, so the byte count is an upper bound.
    characters.reserve(a_text.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(a_text.data());
    const auto length = static_cast<std::int32_t>(a_text.size());
    std::int32_t index = 0;
    while (index < length) {
        UChar32 character = 0;
        // Moves the index past the sequence it read and yields a negative value for a malformed
        // one, so the loop goes on after bad bytes.
        U8_NEXT(bytes, index, length, character);
        if (character >= 0) characters.push_back(static_cast<char32_t>(character));
    }
    return characters;
}

[[nodiscard]] std::string Encode(std::u32string_view a_characters) {
    std::string text;
    text.reserve(a_characters.size());
    for (const char32_t character : a_characters) {
        std::array<std::uint8_t, U8_MAX_LENGTH> buffer{};
        std::int32_t length = 0;
        // This macro does not check the code point, so callers must pass valid ones, as Decode
        // yields.
        U8_APPEND_UNSAFE(buffer.data(), length, static_cast<UChar32>(character));
        text.append(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(length));
    }
    return text;
}

[[nodiscard]] bool IsAsciiLetterOrDigit(char32_t a_character) {
    return (a_character >= U'A' && a_character <= U'Z') || (a_character >= U'a' && a_character <= U'z') ||
           (a_character >= U'0' && a_character <= U'9');
}

[[nodiscard]] bool IsSpaceOrApostrophe(char32_t a_character) {
    return a_character == U' ' || a_character == U'\'';
}

[[nodiscard]] int Length(const std::u32string& a_text) {
    return static_cast<int>(a_text.size());
}

} // namespace

// Copies the text and the settings. Focus, caret, a pending activation and the event listeners are
// left out and start afresh, so a copy does not take over an edit in progress. A new setting must
// be added to this list by hand.
InputField::InputField(const InputField& a_other)
    : CopyableComponent(a_other), m_text(a_other.m_text), m_characters(a_other.m_characters),
      m_textComponent(a_other.m_textComponent), m_placeholder(a_other.m_placeholder),
      m_contentType(a_other.m_contentType), m_lineType(a_other.m_lineType), m_validation(a_other.m_validation),
      m_inputType(a_other.m_inputType), m_characterLimit(a_other.m_characterLimit), m_readOnly(a_other.m_readOnly),
      m_onFocusSelectAll(a_other.m_onFocusSelectAll) {}

void InputField::SetTextComponent(TextGraphic* a_label) {
    m_textComponent = a_label;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* a_placeholder) {
    m_placeholder = a_placeholder;
    UpdateLabel();
}

// Derives validation, input type and line type from one choice: Pin, for example, gives integers
// only, password display and a single line.
void InputField::SetContentType(ContentType a_type) {
    m_contentType = a_type;
    switch (a_type) {
    // These two leave the line type alone, so they can be used with fields of several lines.
    case ContentType::Standard:
    case ContentType::Autocorrected:
        m_inputType = a_type == ContentType::Standard ? InputType::Standard : InputType::AutoCorrect;
        m_validation = CharacterValidation::None;
        return;
    case ContentType::IntegerNumber:
        m_validation = CharacterValidation::Integer;
        break;
    case ContentType::DecimalNumber:
        m_validation = CharacterValidation::Decimal;
        break;
    case ContentType::Alphanumeric:
        m_validation = CharacterValidation::Alphanumeric;
        break;
    case ContentType::Name:
        m_validation = CharacterValidation::Name;
        break;
    case ContentType::EmailAddress:
        m_validation = CharacterValidation::EmailAddress;
        break;
    case ContentType::Password:
        m_validation = CharacterValidation::None;
        break;
    case ContentType::Pin:
        m_validation = CharacterValidation::Integer;
        break;
    // Custom means the separate settings stand as they are.
    case ContentType::Custom:
        return;
    }
    m_lineType = LineType::SingleLine;
    m_inputType =
        a_type == ContentType::Password || a_type == ContentType::Pin ? InputType::Password : InputType::Standard;
    UpdateLabel();
}

void InputField::SetLineType(LineType a_type) {
    m_lineType = a_type;
    // A field that may span lines is no longer one of the single-line content types.
    if (a_type != LineType::SingleLine && m_contentType != ContentType::Standard &&
        m_contentType != ContentType::Autocorrected)
        m_contentType = ContentType::Custom;
}

void InputField::SetCharacterValidation(CharacterValidation a_validation) {
    m_validation = a_validation;
    // Without this, OnFieldsRead would derive the validation from the old content type again and
    // overwrite the choice.
    m_contentType = ContentType::Custom;
}

void InputField::SetInputType(InputType a_type) {
    m_inputType = a_type;
    m_contentType = ContentType::Custom;
    UpdateLabel();
}

void InputField::SetCharacterLimit(int a_limit) {
    if (a_limit < 0) throw std::invalid_argument("InputField::SetCharacterLimit needs a limit of 0 (none) or more");
    m_characterLimit = a_limit;
    if (a_limit > 0 && Length(m_characters) > a_limit) {
        // The limit counts code points and cuts from the end; Commit then pulls caret and anchor
        // back inside the shorter text.
        m_characters.resize(static_cast<std::size_t>(a_limit));
        Commit(Notify::Yes);
    }
}

void InputField::ActivateInputField() {
    if (m_textComponent == nullptr || !IsActive() || !IsInteractable()) return;
    // Focus is granted in OnAfterFrame, so the field is not yet focused when this returns.
    if (!m_focused) m_activateAfterFrame = true;
}

void InputField::DeactivateInputField() {
    // Dropped even when the field is not focused, so a request made earlier in the frame cannot
    // bring focus back.
    m_activateAfterFrame = false;
    if (!m_focused) return;
    // Cleared before any listener runs: one that deactivates the field again returns above instead
    // of ending the edit twice.
    m_focused = false;
    // Listeners hear of the restored text as a change, unless nothing had been altered, in which
    // case Assign stops early.
    if (m_wasCanceled) Assign(m_originalText, Notify::Yes);
    m_wasCanceled = false;
    m_caret = m_anchor = 0;
    UpdateLabel();
    // Also raised after a cancel, then with the restored text.
    m_onEndEdit.Invoke(m_text);
}

void InputField::SetCaretPosition(int a_position) {
    SetSelection(a_position, a_position);
}

void InputField::SetSelection(int a_anchor, int a_focus) {
    // The anchor may lie on either side of the caret; code that needs a range takes the smaller
    // and larger of the two. In a text of five characters, (-2, 9) becomes (0, 5).
    m_anchor = a_anchor;
    m_caret = a_focus;
    ClampPositions();
}

void InputField::OnSelect(BaseEventData& a_data) {
    Selectable::OnSelect(a_data);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& a_data) {
    DeactivateInputField();
    Selectable::OnDeselect(a_data);
}

void InputField::OnUpdateSelected(BaseEventData& a_data) {
    if (!m_focused) return;
    const PointerInput* input = a_data.Input();
    if (input == nullptr) return;
    bool finish = false;
    bool submitted = false;
    // Cancel wins over the frame's typing, which is then not read at all.
    if (input->KeyDown(UiKey::Cancel)) {
        m_wasCanceled = true;
        finish = true;
    } else {
        const std::u32string typed = Decode(input->TypedText());
        {
            // Each character still notifies its change, but the label shows the frame's typing once: set
            // per character, a long paste would cost the square of its length.
            const LabelBatch batch(*this);
            // Keys without a typed character of their own count as one.
            if (input->KeyDown(UiKey::Backspace) && typed.find(U'\b') == std::u32string::npos) Backspace();
            for (const char32_t character : typed) {
                // The first character that finishes the edit ends the loop, and whatever was typed
                // after it in the same frame is dropped.
                if (KeyPressed(character) == Edit::Continue) continue;
                finish = submitted = true;
                break;
            }
        }
        // A return among the typed characters has already been handled, so the submit key must not
        // count again; in a field that takes new lines it would add a second one.
        const bool typedReturn = typed.find_first_of(U"\r\n") != std::u32string::npos;
        if (!finish && !typedReturn && input->KeyDown(UiKey::Submit) && KeyPressed(U'\n') == Edit::Finish)
            finish = submitted = true;
    }
    a_data.Use();
    if (!finish) return;
    // Closing first means end-edit listeners run before submit listeners, and the field is already
    // out of focus when they do.
    DeactivateInputField();
    if (submitted) m_onSubmit.Invoke(m_text);
}

void InputField::OnSubmit(BaseEventData&) {
    if (IsActive() && IsInteractable() && !m_focused) m_activateAfterFrame = true;
}

void InputField::OnFieldsRead() {
    // The settings come first because Assign filters the text by validation and line type.
    if (m_contentType != ContentType::Custom) SetContentType(m_contentType);
    // The text is moved out and both forms are emptied so that they start equal. Otherwise a text
    // refused in full would match the empty m_characters, Assign would return early, and m_text
    // would keep the refused text.
    const std::string given = std::move(m_text);
    m_text.clear();
    m_characters.clear();
    Assign(given, Notify::No);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Disabling a focused field ends the edit, so end-edit listeners are told here as well.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnAfterFrame() {
    if (!m_activateAfterFrame) return;
    // Cleared before the checks, so a request that fails them is dropped instead of waiting for a
    // later frame.
    m_activateAfterFrame = false;
    // Checked again because the field may have been disabled or made non-interactable since the
    // request.
    if (m_focused || !IsActive() || !IsInteractable()) return;
    m_focused = true;
    // Kept for DeactivateInputField, which restores it after a cancel.
    m_originalText = m_text;
    m_wasCanceled = false;
    m_caret = Length(m_characters);
    // Selecting all puts the anchor at 0 and the caret at the end, so the first typed character
    // replaces the whole text.
    m_anchor = m_onFocusSelectAll ? 0 : m_caret;
    UpdateLabel();
}

void InputField::RemapReferences(const CloneContext& a_context) {
    Selectable::RemapReferences(a_context);
    // The copy constructor took over the source's label and placeholder; passing them through the
    // context lets them refer to the cloned ones.
    a_context.Remap(m_textComponent);
    a_context.Remap(m_placeholder);
}

void InputField::Assign(std::string_view a_text, Notify a_notify) {
    std::u32string value = Decode(a_text);
    // Zero is the refusal mark, so it must not reach the stored text.
    std::erase(value, U'\0');
    if (m_lineType == LineType::SingleLine)
        std::erase_if(value, [](char32_t a_character) {
            return a_character == U'\n' || a_character == U'\t' || a_character == U'\r';
        });
    // A limit of 0 means none, and the length of the value then stands in for it.
    const std::size_t limit = m_characterLimit > 0 ? static_cast<std::size_t>(m_characterLimit) : value.size();
    std::u32string accepted;
    if (m_validation == CharacterValidation::None) {
        accepted = value.substr(0, std::min(limit, value.size()));
    } else {
        // Each character is checked against what was accepted before it, as if it had been typed.
        m_caret = m_anchor = Length(value);
        // With caret and anchor together at the end of a non-empty value, Validate sees no
        // selection and none of them at the start, so a minus sign passes at position 0 alone:
        // "1-2" becomes "12" and "--5" becomes "-5". Refused characters do not count towards the
        // limit.
        for (std::size_t index = 0; index < value.size() && accepted.size() < limit; ++index)
            if (const char32_t character = Validate(accepted, Length(accepted), value[index]); character != kRefused)
                accepted.push_back(character);
    }
    // The same text raises no change and leaves the label alone, but the caret may have been moved
    // above and still has to be brought into range.
    if (accepted == m_characters) {
        ClampPositions();
        return;
    }
    m_characters = std::move(accepted);
    Commit(a_notify);
}

InputField::Edit InputField::KeyPressed(char32_t a_character) {
    switch (a_character) {
    case U'\b':
        Backspace();
        return Edit::Continue;
    case U'\r':
    case U'\n':
        // Return ends the edit in all line types but this one, where either return character is
        // stored as a line feed.
        if (m_lineType != LineType::MultiLineNewline) return Edit::Finish;
        Append(U'\n');
        return Edit::Continue;
    case U'\t':
        // A tab is swallowed in a single-line field.
        if (MultiLine()) Append(a_character);
        return Edit::Continue;
    default:
        Append(a_character);
        return Edit::Continue;
    }
}

void InputField::Append(char32_t a_character) {
    if (m_readOnly) return;
    // Validated at the lower end of the selection, where the character will land once the
    // selection is deleted. Validate may also hand back a different character, such as a capital.
    if (m_validation != CharacterValidation::None)
        a_character = Validate(m_characters, std::min(m_caret, m_anchor), a_character);
    if (a_character != kRefused) Insert(a_character);
}

void InputField::Insert(char32_t a_character) {
    const bool hadSelection = HasSelection();
    DeleteSelection();
    // Checked after the selection is gone, so a full field can still be typed over: with limit 5
    // and "ell" selected in "hello", typing "a" gives "hao".
    if (m_characterLimit > 0 && Length(m_characters) >= m_characterLimit) {
        // The replaced selection is gone even though the new character did not fit: say so.
        if (hadSelection) Commit(Notify::Yes);
        return;
    }
    // Taken after the deletion and before the insertion, since both move the end.
    const bool atEnd = static_cast<std::size_t>(m_caret) == m_characters.size();
    m_characters.insert(static_cast<std::size_t>(m_caret), 1, a_character);
    m_anchor = ++m_caret;
    // After a deletion or an insertion in the middle m_text no longer matches up to the caret, so
    // it is encoded anew.
    if (hadSelection || !atEnd) {
        Commit(Notify::Yes);
        return;
    }
    // Typing at the end, the usual case, extends the text instead of writing it all again.
    m_text += Encode(std::u32string_view(&a_character, 1));
    Publish(Notify::Yes);
}

void InputField::Backspace() {
    if (m_readOnly) return;
    if (HasSelection()) {
        DeleteSelection();
    } else if (m_caret > 0) {
        // Removes one code point before the caret: with the caret at 3 in "abcd" the "c" goes and
        // the caret stands at 2.
        m_characters.erase(static_cast<std::size_t>(m_caret - 1), 1);
        m_anchor = --m_caret;
    } else {
        // At the start with nothing selected there is no change, so listeners are not called.
        return;
    }
    Commit(Notify::Yes);
}

// Changes m_characters without updating m_text, so the caller must commit afterwards. Caret and
// anchor both end at the start of the removed range, ready for an insertion.
void InputField::DeleteSelection() {
    if (!HasSelection()) return;
    const int from = std::min(m_caret, m_anchor);
    const int to = std::max(m_caret, m_anchor);
    m_characters.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    m_caret = m_anchor = from;
}

// Returns the character to store, perhaps in another case, or kRefused. The position is where it
// would go into the given text, which during Assign is the part accepted so far and not
// m_characters; the number rules also read the field's caret and anchor.
char32_t InputField::Validate(const std::u32string& a_text, int a_position, char32_t a_character) const {
    const int length = Length(a_text);
    const auto at = [&a_text](int a_index) { return a_text[static_cast<std::size_t>(a_index)]; };
    switch (m_validation) {
    case CharacterValidation::None:
        return a_character;
    case CharacterValidation::Integer:
    case CharacterValidation::Decimal: {
        const bool startsWithDash = length > 0 && at(0) == U'-';
        const bool selectionAtStart = m_caret == 0 || m_anchor == 0;
        // A selection that reaches from the start takes the leading minus sign with it, so typing
        // over it is allowed.
        const bool dashInSelection = startsWithDash && selectionAtStart && HasSelection();
        // Nothing goes in front of a leading minus sign unless it is being replaced.
        if (a_position == 0 && startsWithDash && !dashInSelection) return kRefused;
        if (a_character >= U'0' && a_character <= U'9') return a_character;
        if (a_character == U'-' && (a_position == 0 || selectionAtStart)) return a_character;
        // One separator per number: after "1.5" or "1,5" both the point and the comma are refused.
        if ((a_character == U'.' || a_character == U',') && m_validation == CharacterValidation::Decimal &&
            a_text.find_first_of(kNumberSeparators) == std::u32string::npos)
            return a_character;
        return kRefused;
    }
    case CharacterValidation::Alphanumeric:
        return IsAsciiLetterOrDigit(a_character) ? a_character : kRefused;
    case CharacterValidation::Name: {
        const auto character = static_cast<UChar32>(a_character);
        // The start of the text counts as the start of a word. "anna" becomes "Anna" and "ANNA"
        // becomes "Anna" as well, while both "O'brien" and "O'Brien" are kept.
        const bool afterSpace = a_position == 0 || at(a_position - 1) == U' ';
        if (u_isalpha(character)) {
            // Words start with a capital and go on in small letters, except after an apostrophe.
            if (u_islower(character) && afterSpace) return static_cast<char32_t>(u_toupper(character));
            if (u_isupper(character) && a_position > 0 && !IsSpaceOrApostrophe(at(a_position - 1)))
                return static_cast<char32_t>(u_tolower(character));
            return a_character;
        }
        // Looks at both neighbours, so inserting in the middle cannot put two spaces, or a space
        // and an apostrophe, side by side.
        const bool nextToSeparator = (a_position > 0 && IsSpaceOrApostrophe(at(a_position - 1))) ||
                                     (a_position < length && IsSpaceOrApostrophe(at(a_position)));
        // One apostrophe is allowed in the whole text, whereas spaces may recur between words.
        if (a_character == U'\'' && a_text.find(U'\'') == std::u32string::npos && !nextToSeparator) return a_character;
        if (a_character == U' ' && a_position != 0 && !nextToSeparator) return a_character;
        return kRefused;
    }
    case CharacterValidation::EmailAddress: {
        if (IsAsciiLetterOrDigit(a_character)) return a_character;
        if (a_character == U'@' && a_text.find(U'@') == std::u32string::npos) return a_character;
        if (kEmailSpecialCharacters.find(a_character) != std::u32string_view::npos) return a_character;
        if (a_character == U'.') {
            // No two dots in a row.
            const char32_t before = length > 0 ? at(std::clamp(a_position - 1, 0, length - 1)) : U' ';
            // At the end of the text the index falls back to the last character, so after "a."
            // both neighbours are the dot and a second one is refused. An empty text has no dot on
            // either side.
            const char32_t after = length > 0 ? at(std::clamp(a_position, 0, length - 1)) : U'\n';
            if (before != U'.' && after != U'.') return a_character;
        }
        return kRefused;
    }
    }
    return kRefused;
}

void InputField::ClampPositions() {
    const int length = Length(m_characters);
    m_caret = std::clamp(m_caret, 0, length);
    m_anchor = std::clamp(m_anchor, 0, length);
}

void InputField::Commit(Notify a_notify) {
    // Encodes the whole text again, which is right after any edit; Insert skips it just when a
    // character is added at the end.
    m_text = Encode(m_characters);
    Publish(a_notify);
}

void InputField::Publish(Notify a_notify) {
    // Positions and label are settled before listeners run, so a listener that reads the field
    // finds it consistent.
    ClampPositions();
    if (m_labelBatched)
        m_labelStale = true;
    else
        UpdateLabel();
    if (a_notify == Notify::Yes) m_onValueChanged.Invoke(m_text);
}

InputField::LabelBatch::LabelBatch(InputField& a_field) : m_field(a_field) {
    // A plain flag, not a counter, so batches on the same field must not be nested.
    m_field.m_labelBatched = true;
}

InputField::LabelBatch::~LabelBatch() {
    m_field.m_labelBatched = false;
    // Resets the mark for the next batch and leaves the label untouched when nothing was
    // published. Being in the destructor, this also runs when a listener throws during typing.
    if (!std::exchange(m_field.m_labelStale, false)) return;
    m_field.UpdateLabel();
}

void InputField::UpdateLabel() const {
    // A password shows one asterisk for each code point, so a letter of two bytes still shows as
    // one. The label is optional here, as is the placeholder.
    if (TextGraphic* label = m_textComponent.Get())
        label->SetText(m_inputType == InputType::Password ? Encode(std::u32string(m_characters.size(), kAsterisk))
                                                          : m_text);
    // The placeholder depends on the text alone, not on focus: it stays visible in a focused field
    // until the first character is stored.
    if (Graphic* placeholder = m_placeholder.Get()) placeholder->SetEnabled(m_characters.empty());
}

} // namespace engine::ui
