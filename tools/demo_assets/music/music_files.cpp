// Writes every song as a standard MIDI file, and the title theme also as Ogg
// Vorbis (rendered by our own synthesiser) for "bgm/Title.ogg".
#include "generators.h"
#include "music/midi_writer.h"
#include "music/ogg_encoder.h"
#include "music/song_render.h"
#include "music/songs.h"

namespace demo {

void AddMusic(AssetSet& out) {
    for (auto group : {MenuSongs, StageSongs, BattleSongs})
        for (const Song& song : group()) {
            out.Add(song.file, EncodeMidi(song));
            if (song.file == "bgm/Title.mid") out.Add("bgm/Title.ogg", EncodeOggVorbis(RenderSong(song, kRenderRate), kRenderRate));
        }
}

}  // namespace demo
