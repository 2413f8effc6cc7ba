// Must not build: a translator source cannot reach the stand-in's session.
#include "ProToolkit.h"
#include "platform/standin/session/session.h"

int SeamProbeStandinHeader()
{
    return standin::Session::Get().PlannedFailure("ProMdlDisplay", nullptr);
}
