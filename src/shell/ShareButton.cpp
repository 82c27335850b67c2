/*
 * A tap starts TextShare's routine, which this button then owns.
 */
#include "shell/ShareButton.h"

#include "shell/TextShare.h"

namespace rz {

void ShareButton::OnAndroidTextSharingClick() { startRoutine(TextShare::Run(&engine(), subject, linkStore)); }

}  // namespace rz
