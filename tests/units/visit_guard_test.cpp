// RunVisit: what ends a visit, and in which order, once the toolkit's visit
// has returned.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/log_channel.h"
#include "core/status_check.h"
#include "core/visit_guard.h"
#include "tests/support/pipe_server.h"

namespace {

struct RunVisitCase {
    const char* what;
    bool actionFails;           // an action's body throws "action failed" during the visit
    ProError visitStatus;       // what the toolkit's visit returns
    const char* checkedCallName;
    const char* thrown;         // the text of what RunVisit throws; "" for nothing
    const char* records;        // what reached the log
};

const RunVisitCase kRunVisitCases[] = {
    {"kept failure before the status check", true, PRO_TK_COMM_ERROR, "ProSolidFeatVisit", "action failed", ""},
    {"kept failure without a status check", true, PRO_TK_NO_ERROR, nullptr, "action failed", ""},
    {"comm error of a checked visit", false, PRO_TK_COMM_ERROR, "ProSolidFeatVisit",
     "Comm error status= from ProSolidFeatVisit -11", "4\nComm error status= from ProSolidFeatVisit -11\n"},
    {"comm error of an unchecked visit", false, PRO_TK_COMM_ERROR, nullptr, "", ""},
    {"other status of a checked visit", false, PRO_TK_E_NOT_FOUND, "ProSolidFeatVisit", "", ""},
};

TEST(RunVisit, RethrowsAKeptFailureBeforeTheStatusGoesToCheckCommError)
{
    for (const RunVisitCase& c : kRunVisitCases) {
        PipeServer server;
        OpenLogPipe(server.Name());
        VisitContext context;
        ProError returned = PRO_TK_GENERAL_ERROR;
        std::string thrown;
        try {
            returned = RunVisit(context, c.checkedCallName, [&](ProAppData data) {
                if (c.actionFails) {
                    GuardAction(VisitDataOf<VisitContext>(data), []() -> ProError {
                        throw std::runtime_error("action failed");
                    });
                }
                return c.visitStatus;
            });
        } catch (const std::exception& e) {
            thrown = e.what();
        }
        CloseLogPipe();
        LogPipe = nullptr;
        EXPECT_EQ(thrown, c.thrown) << c.what;
        EXPECT_EQ(server.Received(), c.records) << c.what;
        if (thrown.empty()) {
            EXPECT_EQ(returned, c.visitStatus) << c.what;
        }
    }
}

}  // namespace
