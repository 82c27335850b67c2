/* Read before FreeType's own headers in the browser build (-imacros): the module list and the
   options are ours, so the library links only what the app's TrueType faces need. */
#define FT_CONFIG_MODULES_H <razuvad/ftmodule.h>
#define FT_CONFIG_OPTIONS_H <razuvad/ftoption.h>
