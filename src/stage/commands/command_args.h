// The parameters of each command kind as its handler reads them: one
// struct per kind, its int32 members in the order of the kind's parameters
// in the command schema (data/stage/command_schema.cpp), decoded from the
// command's parameter list before the handler runs.
#pragma once

#include <cstdint>

struct cTurnArgs {
    int32_t nFacing;  // 0 left, 1 right, 2 toward the target, 3 away from it, 4 the last wall, 5 away from it
};
struct cJumpArgs {
    int32_t nHeightMode;   // 0 fixed, 1 by the key, 2 by the inertial speed
    int32_t nUpperSpeed;
    int32_t nHeight;       // hbl
    int32_t nLowerSpeed;
    int32_t nLowestHeight; // hbl
};
struct cFlowOperationArgs {
    int32_t nOperation;    // 0 start, 1 end, 2 pause, 3 resume, 4 delete, 5 stop forever
    int32_t nScope;        // 0 this flow, 1 every other flow, 2 by ID
    int32_t nFlowId;
};
struct cStageClearArgs {
    int32_t nNext, nStage, bSetMapPosition, nMapX, nMapY;
};
struct cGameWaitArgs {
    int32_t nTime;
};
struct cMessageArgs {
    int32_t nPosition, nBlockX, nBlockY, nDotX, nDotY, bKeepInside, nDisplay, nTime, bWait, bSubstitute,
        bFixedOnScreen, bRefresh, bUseId, nId, bWindow, bErase, nRefreshInterval;
};
struct cSetTargetArgs {
    int32_t nMode, nGroup, bAllGroups, nRange, bNotSelf, bSkipInvincibleShotsHit, bSkipInvincibleShotsPass,
        bSkipBlockCharas, bByCharaId, nCharaId;
};
struct cStatusArgs {
    int32_t nDestination, nVariableList, nVariable, nOwner, nStatus, nOperator, nSource, nConstant, nRandomLow,
        nRandomHigh, nSourceList, nSourceVariable, nSourceOwner, nSourceStatus, bPercentOfCurrent, nHpSpPercentBase,
        bShowGauge, bSkipInvincible;
};
struct cStatus2Args {
    int32_t nOwner, nItem, nValue;
};
struct cTakeItemArgs {
    int32_t nPalette, nItem;
};
struct cGraphicArgs {
    int32_t nSheet, nNumber, nColumn;
};
struct cAnimeSetArgs {
    int32_t nSet;
};
struct cAnimeArgs {
    int32_t nAnime;
};
struct cEffectArgs {
    int32_t nEffect, nPosition, nBlockX, nBlockY, nDotX, nDotY, nSize, bWait;
};
struct cCharaEffectArgs {
    int32_t nEffect, nRunMode, bRepeat;
};
struct cScreenEffectArgs {
    int32_t nEffect, nRunMode, bRepeat;
};
struct cPictureArgs {
    int32_t nPicture, nPosition, nBlockX, nBlockY, nDotX, nDotY, nLayer, nSize, nDisplay, nTime, bWait,
        bFixedOnScreen, bUseId, nId;
};
struct cScreenColourArgs {
    int32_t nRed, nGreen, nBlue, nAmount, nMode, nTime, nValue6, nValue7;
};
struct cBackgroundArgs {
    int32_t nLayer, nShow;
};
struct cSoundArgs {
    int32_t nSound;
};
struct cMusicArgs {
    int32_t nMusic, bLoop;
};
struct cFlowChangeArgs {
    int32_t nMode;   // 0 append, 1 replace the flows of the ID, 2 delete them
    int32_t nFlowId;
};
