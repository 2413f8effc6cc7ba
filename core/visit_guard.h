// Visit actions and filters run inside the toolkit's own frames, which an
// exception must never cross. Each visit's application data is a typed
// struct derived from VisitContext; an action or filter runs its body
// through GuardAction or GuardFilter, which keep the first exception in the
// context and make the visit stop. The code that started the visit calls
// RethrowVisitFailure as soon as the visit returns, before it looks at the
// visit's status, so the run ends exactly where it would have; RunVisit
// does both in that order.
#pragma once

#include <exception>
#include <utility>

#include "ProSolid.h"
#include "ProTypes.h"
#include "core/status_check.h"

struct VisitContext {
    std::exception_ptr failure;
};

// What the toolkit carries for the visit.
inline ProAppData AppDataOf(VisitContext& context) { return &context; }

// The one way back from the toolkit's pointer to the visit's own data.
template <typename Data>
Data& VisitDataOf(ProAppData data)
{
    return static_cast<Data&>(*static_cast<VisitContext*>(data));
}

// Runs a body; after the first exception, returns `stopStatus` without
// running any further body.
template <typename Body>
ProError GuardBody(VisitContext& context, ProError stopStatus, Body&& body) noexcept
{
    if (context.failure) {
        return stopStatus;
    }
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        context.failure = std::current_exception();
        return stopStatus;
    }
}

// Runs an action's body; an exception ends the visit with PRO_TK_COMM_ERROR.
template <typename Body>
ProError GuardAction(VisitContext& context, Body&& body) noexcept
{
    return GuardBody(context, PRO_TK_COMM_ERROR, std::forward<Body>(body));
}

// Runs a filter's body; an exception skips the item and every later one.
template <typename Body>
ProError GuardFilter(VisitContext& context, Body&& body) noexcept
{
    return GuardBody(context, PRO_TK_CONTINUE, std::forward<Body>(body));
}

inline void RethrowVisitFailure(const VisitContext& context)
{
    if (context.failure) {
        std::rethrow_exception(context.failure);
    }
}

// Runs one visit: `visit` hands the context's application data to the
// toolkit's visit and gives its status. A failure an action or filter kept
// is rethrown first; then, for a named call, the status goes to
// CheckCommError (nullptr: the caller looks at the status itself). Gives
// the visit's status.
template <typename Visit>
ProError RunVisit(VisitContext& context, const char* checkedCallName, Visit&& visit)
{
    ProError status = std::forward<Visit>(visit)(AppDataOf(context));
    RethrowVisitFailure(context);
    if (checkedCallName != nullptr) {
        CheckCommError(status, checkedCallName);
    }
    return status;
}

// Visits every feature of `model` with `action`, without a filter.
// `afterVisit` runs as soon as the visit returns, before a kept exception is
// rethrown and before the status goes to CheckCommError.
template <typename AfterVisit>
ProError VisitAllFeatures(ProMdl model, ProFeatureVisitAction action, AfterVisit&& afterVisit)
{
    VisitContext context;
    return RunVisit(context, "ProSolidFeatVisit", [&](ProAppData data) {
        ProError status = ProSolidFeatVisit(model, action, nullptr, data);
        afterVisit();
        return status;
    });
}

inline ProError VisitAllFeatures(ProMdl model, ProFeatureVisitAction action)
{
    return VisitAllFeatures(model, action, [] {});
}
