#include "orderly_end.h"

#include <exception>

#include "ProTypes.h"
#include "command_line.h"
#include "log_channel.h"
#include "program_texts.h"
#include "status_check.h"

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
