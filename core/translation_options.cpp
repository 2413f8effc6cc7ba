/*
 * Storage for the run's shared settings and the session's release number.
 */
#include "core/translation_options.h"

TranslationOptions translationOptions;
int creoInstallVersionCode = 0;
