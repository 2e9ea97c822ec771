/*
 * Follows the undo stack from Awake to OnDestroy, counting and logging the changes that leave it
 * empty while the corner is shown.
 */
#include "match/undo/undo_ctrl.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "match/undo/corvane_undo.h"

void UndoCtrl::Awake() {
    change_ = CorvaneUndo::actionChange().Connect([this] { RefreshContent(); });
}

void UndoCtrl::OnDestroy() {
    change_.Disconnect();
}

void UndoCtrl::RefreshContent() {
    // A height of exactly -400 counts as not shown.
    if (!CorvaneUndo::Empty() || transform().localPosition().y <= kShownAbove) return;
    ++hides;
    engine::log::Info("hide");
}
