// Items and shots of the stage as the simulation keeps them until the items
// and shots of later work move and test them: their identity, place and
// body, and the links that must not outlive the characters they name.
#pragma once

#include <climits>
#include <cstdint>

struct cStageItem {
    int nSerial = 0;
    int nPalette = 0;        // 0 placed item, 1 common palette, 2 stage palette
    int nIndex = 0;          // index in the placed list or the palette
    double dX = 0.0, dY = 0.0;
    int nWidth = 32, nHeight = 32;
    int bCarried = 0;        // belongs to a character and is not in the item list
    int nCarrierSerial = 0;  // that character (0 none)
    int bActive = 0;
    int bOnScreen = 0;
    int bLatched = 0;
    int nLifetime = INT_MAX;
    int bGone = 0;

    template <class V>
    void VisitState(V& v) {
        v("serial", nSerial); v("palette", nPalette); v("index", nIndex); v("x", dX); v("y", dY);
        v("w", nWidth); v("h", nHeight); v("carried", bCarried); v("carrier", nCarrierSerial);
        v("active", bActive); v("onScreen", bOnScreen); v("latched", bLatched); v("lifetime", nLifetime);
        v("gone", bGone);
    }
};

struct cShot {
    int nSerial = 0;
    int nGroup = 0;
    int nOwnerSerial = 0;    // the character that fired it (0 none)
    int nTargetSerial = 0;   // the character it steers at (0 none)
    double dX = 0.0, dY = 0.0;
    int nWidth = 0, nHeight = 0;
    int bOnScreen = 0;
    int bGone = 0;

    template <class V>
    void VisitState(V& v) {
        v("serial", nSerial); v("group", nGroup); v("owner", nOwnerSerial); v("target", nTargetSerial);
        v("x", dX); v("y", dY); v("w", nWidth); v("h", nHeight); v("onScreen", bOnScreen); v("gone", bGone);
    }
};
