/*
 * Maps each exception that escapes a run to an exit code, logging the text in the mesh-value and
 * generic cases.
 */
#include "driver/orderly_end.h"

#include <exception>

#include "ProTypes.h"
#include "core/log_channel.h"
#include "core/status_check.h"
#include "driver/command_line.h"
#include "driver/program_texts.h"

int RunWithOrderlyEnd(const std::function<int()>& run)
{
    try {
        return run();
    } catch (const LogPipeError&) {
        return EXIT_USAGE;
    } catch (const MeshValueError& e) {
        LogError("{}", e.what());
        return EXIT_USAGE;
    } catch (const CommError&) {
        return PRO_TK_COMM_ERROR;
    } catch (const std::exception& e) {
        LogError("{}", e.what());
        return PRO_TK_GENERAL_ERROR;
    } catch (...) {
        return PRO_TK_GENERAL_ERROR;
    }
}
