#include "match/undo/corvane_undo.h"

#include <algorithm>
#include "foundation/core/process_reset.h"

// A new run starts with an empty stack, undo allowed, no listeners and no score source.
[[maybe_unused]] static const bool kUndoResetRegistered = process_reset::OnReset([] {
    CorvaneUndo::shownScore = nullptr;
    CorvaneUndo::actionChange().DisconnectAll();
    CorvaneUndo::canUndoChanged().DisconnectAll();
    CorvaneUndo::Init();
    CorvaneUndo::SetCanDoUndo(true);
});

CorvaneUndo::CorvaneUndo(UserAction action) : userAction(action), score(shownScore ? shownScore() : 0) {}

std::vector<CorvaneUndo>& CorvaneUndo::stack() {
    static std::vector<CorvaneUndo> records;
    return records;
}

engine::Signal<>& CorvaneUndo::actionChange() {
    static engine::Signal<> signal;
    return signal;
}

engine::Signal<>& CorvaneUndo::canUndoChanged() {
    static engine::Signal<> signal;
    return signal;
}

void CorvaneUndo::Init() {
    stack().clear();
}

void CorvaneUndo::Clear() {
    stack().clear();
    actionChange().Raise();
}

void CorvaneUndo::Push(CorvaneUndo record) {
    stack().push_back(std::move(record));
    actionChange().Raise();
}

CorvaneUndo CorvaneUndo::Pop() {
    // TurnTwoCards is never pushed, so an empty pop plays back nothing.
    if (stack().empty()) return CorvaneUndo(UserAction::TurnTwoCards);
    CorvaneUndo record = std::move(stack().back());
    stack().pop_back();
    if (stack().empty()) actionChange().Raise();
    return record;
}

bool CorvaneUndo::Empty() {
    return stack().empty();
}

std::size_t CorvaneUndo::Count() {
    return stack().size();
}

const std::vector<CorvaneUndo>& CorvaneUndo::Stack() {
    return stack();
}

bool CorvaneUndo::CanUndoNow() {
    return canDoUndo_ && !stack().empty();
}

bool CorvaneUndo::CanDoUndo() {
    return canDoUndo_;
}

void CorvaneUndo::SetCanDoUndo(bool can) {
    canDoUndo_ = can;
    canUndoChanged().Raise();
}

void CorvaneUndo::ForgetCard(const CardController* card) {
    auto& records = stack();
    const auto names = [card](const CorvaneUndo& r) {
        return std::find(r.listCards.begin(), r.listCards.end(), card) != r.listCards.end();
    };
    if (std::none_of(records.begin(), records.end(), names)) return;
    // A record of a card that is gone cannot be played back, nor can anything beneath it.
    records.clear();
    actionChange().Raise();
}
