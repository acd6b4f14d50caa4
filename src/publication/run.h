#pragma once

class Session;

/// The publication of a base as a static web site.
namespace mPublication {

/// The whole command: it asks where the main page goes, writes every page into that folder, sets the PUBLICATION
/// marks and offers to open the site. It reports its own failure, after which the base is as it was. Pages of earlier
/// runs are replaced, never deleted.
void Publication_Creation(Session& session);

} // namespace mPublication
