#pragma once

#include "engine/core/enum.h"

namespace molarkit {

/// The kinds of instrument. Each has an icon for the task bar.
// clang-format off
MOLARKIT_ENUM(ItemType,
              None,
              GapXuong,          // tweezers
              BanChai,           // toothbrush
              MayTayCaoRang,     // tartar scaler
              MayXitMangBam,     // plaque spray
              NiengRang,         // brace bracket
              KhoanLoSau1,       // first cavity drill
              OngHut,            // suction tube
              KhoanLoSau2,       // second cavity drill
              BatCao,            // paste bowl
              DenKhuTrung,       // curing lamp
              KimTiemTe,         // anaesthetic syringe
              KimNhoRang,        // forceps
              RangSource,        // replacement teeth
              TuypKemKhuTrung,   // antiseptic cream
              MayDanhBong,       // polisher
              DaoRachLoi,        // gum lancet
              Bong,              // cotton ball
              BinhXitLoi,        // gum spray
              Scanner,           // x-ray panel
              ChiNhaKhoa,        // dental floss
              LayTuaLuoi,        // tongue scraper
              BinhTieuViem,      // swab bottle
              OngChuaComposite,  // composite tube
              CayTaoHinh,        // shaping tool
              BinhXitHoiMieng,   // breath spray
              KinhLup,           // magnifier for the tongue
              OngPhongDai,       // magnifier for the whole mouth
              XRay);             // x-ray probe
// clang-format on

}  // namespace molarkit
