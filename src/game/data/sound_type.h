#pragma once

#include "engine/core/enum.h"

namespace molarkit {

MOLARKIT_ENUM(MusicType, None, Home, Dentist1, Dentist2, Dentist3, Dentist4);

/// A member that is named after an instrument is that instrument's sound. `KhayDungRac` is the waste tray.
// clang-format off
MOLARKIT_ENUM(SoundType, None, Particle, InstrumentDown, InstrumentDrop, ToothBrush, KimTiemTe, KimNhoRang,
              TuypKemKhuTrung, MayDanhBong, KhoanLoSau1, KhoanLoSau2, ThiaCao, DenKhuTrung, MayTayCaoRang,
              MayXitMangBam, ChairUp, ChairDown, TableShow, TableHide, OpenMouthDentist1, OpenMouthDentist2,
              OpenMouthDentist3, Helper, KhayDungRacShow, KhayDungRacHide, SelectPlayerAtHome, ButtonBack, FinishLevel,
              CloseMouth, OpenMouthDentist4, Xray, Bong, BinhXitLoi, CompleteDental);
// clang-format on

}  // namespace molarkit
