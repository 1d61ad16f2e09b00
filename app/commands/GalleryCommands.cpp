// The device gallery's answers to the picker the game opened: `gallery pick W H` picks an image of W × H
// pixels (decoded, as the platform does, within the size the game asked for), `gallery empty` reports a
// pick of nothing, `gallery cancel` the player backing out and `gallery fail TEXT` a failure of the picker.

#include <string>

#include "app/CommandRegistry.h"
#include "platform/nativeplugins/NativeGallery.h"

namespace app {
namespace {

using platform::nativeplugins::NativeGallery;

void RequireOpen(bool a_answered) {
    if (!a_answered) throw CommandError("no gallery pick is open; the game opens one when the player chooses a photo");
}

const CommandRegistration GALLERY_PICK{
    {"gallery pick", "gallery pick W H", "the player picks an image of W × H pixels in the open gallery",
     [](const CommandArguments& a_arguments, PlayerSession&) {
         a_arguments.RequireAtMost(2);
         const auto width = static_cast<int>(a_arguments.Integer(0, "W", 1, NativeGallery::MAX_PICKED_SIDE));
         const auto height = static_cast<int>(a_arguments.Integer(1, "H", 1, NativeGallery::MAX_PICKED_SIDE));
         RequireOpen(NativeGallery::AnswerPicked(width, height));
     }}};

const CommandRegistration GALLERY_EMPTY{{"gallery empty", "gallery empty",
                                         "the open gallery reports a pick that holds no image",
                                         [](const CommandArguments& a_arguments, PlayerSession&) {
                                             a_arguments.RequireAtMost(0);
                                             RequireOpen(NativeGallery::AnswerEmpty());
                                         }}};

const CommandRegistration GALLERY_CANCEL{{"gallery cancel", "gallery cancel",
                                          "the player backs out of the open gallery",
                                          [](const CommandArguments& a_arguments, PlayerSession&) {
                                              a_arguments.RequireAtMost(0);
                                              RequireOpen(NativeGallery::AnswerCancelled());
                                          }}};

const CommandRegistration GALLERY_FAIL{{"gallery fail", "gallery fail TEXT", "the open gallery fails with TEXT",
                                        [](const CommandArguments& a_arguments, PlayerSession&) {
                                            RequireOpen(NativeGallery::AnswerFailed(a_arguments.Text("TEXT")));
                                        },
                                        ArgumentForm::RestOfLine}};

} // namespace
} // namespace app
