// The toolkit interface as the translator sees it.
#pragma once

#include "ProTypes.h"
#include "ProArray.h"
#include "ProString.h"
#include "ProSession.h"
#include "ProMdl.h"
#include "ProFiles.h"
#include "ProWindchill.h"
#include "ProJlink.h"
