#pragma once

// The library's side of VumZexControl.h.

#include "client/Param.h"
#include "client/VumZexControl.h"

namespace standin {

using zexcontrol::Fault;

enum class CallKind { Read, Local, Session, Wait };

/// Counts a call that can fail, and tells what it is to suffer.
std::optional<Fault> faultAt(const char *function, CallKind kind);
/// What a call answers when the fault ends it on the spot.
int resultOf(Fault fault);
/// Both of them in one; zexOk when the call may go ahead.
int refusal(const char *function, CallKind kind = CallKind::Local);

void notePosted(const Param &param);
/// Null when none was supplied.
std::unique_ptr<Param> takeSuppliedReply(const std::string &request);

} // namespace standin
