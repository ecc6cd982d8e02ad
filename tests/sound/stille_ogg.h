/*
 * Pushes zero samples through the Vorbis encoder in blocks and gathers the finished Ogg pages in
 * one string, headers first, so a test gets a whole file in memory.
 */
#pragma once
// A fixture: an Ogg Vorbis file of `seconden` of silence, mono at 8 kHz, made with libvorbisenc
// as any encoder would. An hour of it is under 2 MB, small enough to pass for a spoken clip.
#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <string>

inline std::string StilleOgg(int seconden) {
    constexpr long Frequentie = 8000;
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, Frequentie, -0.1f);
    vorbis_comment commentaar;
    vorbis_comment_init(&commentaar);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block blok;
    vorbis_block_init(&dsp, &blok);
    ogg_stream_state stroom;
    ogg_stream_init(&stroom, 1);
    std::string uit;
    ogg_page pagina;
    // Copies whatever page the last flush or pageout put in `pagina`, so it must run before the
    // next such call: the page only points into the stream's own memory.
    const auto schrijf = [&] {
        uit.append(reinterpret_cast<const char*>(pagina.header), static_cast<std::size_t>(pagina.header_len))
            .append(reinterpret_cast<const char*>(pagina.body), static_cast<std::size_t>(pagina.body_len));
    };

    ogg_packet kop, commentaarKop, codeKop;
    vorbis_analysis_headerout(&dsp, &commentaar, &kop, &commentaarKop, &codeKop);
    // A decoder needs these three headers first and in this order; the flush after them makes the
    // sound start on a page of its own.
    ogg_stream_packetin(&stroom, &kop);
    ogg_stream_packetin(&stroom, &commentaarKop);
    ogg_stream_packetin(&stroom, &codeKop);
    while (ogg_stream_flush(&stroom, &pagina)) schrijf();

    const long totaal = Frequentie * seconden;
    for (long gedaan = 0;;) {
        // For 9 seconds, 72000 samples, this gives 17 blocks of 4096, then 2368, then 0, which
        // marks the end.
        const int stuk = static_cast<int>(std::min(4096L, totaal - gedaan));
        if (stuk > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, stuk);
            for (int i = 0; i < stuk; ++i) buffer[0][i] = 0.0f;
            vorbis_analysis_wrote(&dsp, stuk);
            gedaan += stuk;
        } else {
            vorbis_analysis_wrote(&dsp, 0);   // the end of the sound
        }
        while (vorbis_analysis_blockout(&dsp, &blok) == 1) {
            vorbis_analysis(&blok, nullptr);
            vorbis_bitrate_addblock(&blok);
            ogg_packet pakket;
            while (vorbis_bitrate_flushpacket(&dsp, &pakket)) {
                ogg_stream_packetin(&stroom, &pakket);
                while (ogg_stream_pageout(&stroom, &pagina)) schrijf();
            }
        }
        // Leaves only after the drain above, since the end mark releases the last packets.
        if (stuk <= 0) break;
    }
    while (ogg_stream_flush(&stroom, &pagina)) schrijf();
    // Undone in reverse order: the block and the encoder state still refer to `info`, so it goes
    // last.
    ogg_stream_clear(&stroom);
    vorbis_block_clear(&blok);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&commentaar);
    vorbis_info_clear(&info);
    return uit;
}
