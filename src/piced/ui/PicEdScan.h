#pragma once
// The picture editor's "Ac&quire": a scanned picture as the new, unsaved
// master picture. ("Select Source" is selectScanSource, platform/ui/ScanAcquire.h.)
class QWidget;

namespace dw {

struct PicEdState;

// Asks about unsaved changes (Cancel stops it), advises on resolutions and
// scans. A picture of 1, 4, 8 or 24 bits and at most 4,194,304 pixels becomes
// the master picture, marked changed; the undo levels stay as they were. A
// cancelled, failed or refused scan leaves the picture, the changed flag and
// the status panels as they were. True when a picture was taken.
bool mnuAcquire(PicEdState& ed, QWidget* owner);

}  // namespace dw
