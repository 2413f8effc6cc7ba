// The toolkit interface as the translator sees it.
#pragma once

#include "ProTypes.h"
#include "ProArray.h"
#include "ProString.h"
#include "ProSession.h"
#include "ProMdl.h"
#include "ProGeometry.h"
#include "ProMdlData.h"
#include "ProModelitem.h"
#include "ProAsmcomppath.h"
#include "ProVariantfeat.h"
#include "ProFeature.h"
#include "ProTessellation.h"
#include "ProLayer.h"
#include "ProFamtable.h"
#include "ProOutput.h"
