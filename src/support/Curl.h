// What the support library's users of libcurl share.
#pragma once

namespace QZSupports::curl {

/// Runs libcurl's global set-up once for the process, whichever thread asks first.
void initialiseOnce();

}  // namespace QZSupports::curl
