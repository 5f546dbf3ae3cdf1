<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="Cells" tilewidth="152" tileheight="138" tilecount="20" columns="0">
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0"><image width="152" height="138" source="../../field/cell_1.svg"/></tile>
 <tile id="1"><image width="152" height="138" source="../../field/cell_2.svg"/></tile>
 <tile id="2"><image width="152" height="138" source="../../field/river/_editor/river_h.svg"/></tile>
 <tile id="3"><image width="152" height="138" source="../../field/river/_editor/river_h_begin.svg"/></tile>
 <tile id="4"><image width="152" height="138" source="../../field/river/_editor/river_h_end.svg"/></tile>
 <tile id="5"><image width="152" height="138" source="../../field/river/_editor/river_v.svg"/></tile>
 <tile id="6"><image width="152" height="138" source="../../field/river/_editor/river_v_begin.svg"/></tile>
 <tile id="7"><image width="152" height="138" source="../../field/river/_editor/river_v_end.svg"/></tile>
 <tile id="8"><image width="152" height="138" source="../../field/river/_editor/river_lu.svg"/></tile>
 <tile id="9"><image width="152" height="138" source="../../field/river/_editor/river_lu_begin.svg"/></tile>
 <tile id="10"><image width="152" height="138" source="../../field/river/_editor/river_lu_end.svg"/></tile>
 <tile id="11"><image width="152" height="138" source="../../field/river/_editor/river_ld.svg"/></tile>
 <tile id="12"><image width="152" height="138" source="../../field/river/_editor/river_ld_begin.svg"/></tile>
 <tile id="13"><image width="152" height="138" source="../../field/river/_editor/river_ld_end.svg"/></tile>
 <tile id="14"><image width="152" height="138" source="../../field/river/_editor/river_ru.svg"/></tile>
 <tile id="15"><image width="152" height="138" source="../../field/river/_editor/river_ru_begin.svg"/></tile>
 <tile id="16"><image width="152" height="138" source="../../field/river/_editor/river_ru_end.svg"/></tile>
 <tile id="17"><image width="152" height="138" source="../../field/river/_editor/river_rd.svg"/></tile>
 <tile id="18"><image width="152" height="138" source="../../field/river/_editor/river_rd_begin.svg"/></tile>
 <tile id="19"><image width="152" height="138" source="../../field/river/_editor/river_rd_end.svg"/></tile>
</tileset>
